#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kill -9 in the middle of writing a saved game and a banner text (each write's fsync is held up
# by strace), in an X server with a window manager:
#   kill_during_write_e2e.sh BRAINSPIN GAME_DIR
# The files the game had written before survive byte for byte; the next start saves and writes
# the banner again, and clears what the killed writes left.
set -uo pipefail
program=${1:?program}
game_source=${2:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
save_as() {  # File > Save, slot 1, under the name given
  open_item File Save
  wait_for 15 dialog_shown "Save a Game" || fail "the Save dialog did not open"
  wait_for 5 has_focus "Save a Game" || fail "the Save dialog did not get the focus"
  click_in "Save a Game" 80 60
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}
banner_text() {  # Options > Banner Text
  open_item Options "Banner Text"
  wait_for 5 dialog_shown "Change the Banner Text" || fail "the banner dialog did not open"
  wait_for 5 has_focus "Change the Banner Text" || fail "the banner dialog did not get the focus"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key alt+o
}

# First run: one save and one banner text, written in full.
e2e_start_game
save_as "First save"
wait_for 10 dialog_gone "Save a Game" || fail "the first save did not finish"
banner_text "First banner"
wait_for 10 dialog_gone "Change the Banner Text" || fail "the first banner text did not finish"
kill -TERM "$app_pid"
e2e_expect_exit
sav=$(compgen -G "$work/game/*.SAV" | head -n1)
ban=$(compgen -G "$work/game/*.BAN" | head -n1)
[[ -n $sav && -n $ban ]] || fail "the first run wrote no save or banner file: $(ls "$work/game")"
cp "$sav" "$work/sav.before"
cp "$ban" "$work/ban.before"

# Second run under strace, every fsync held for 4 s: killed in the middle of each write.
killed_write() {
  local what=$1 pending=$2
  shift 2
  strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=4000000 \
    "$program" --dir "$work/game" >"$work/app.log" 2>&1 &
  local tracer=$!
  window=$(game_window "$tracer") || fail "no window under strace"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  wait_for 10 window_has_focus || fail "the window did not get the focus"
  baseline=$(shown_windows)
  "$@"
  # The new content is in its temporary file and the write is held in its fsync.
  held() { compgen -G "$work/game/$pending" >/dev/null; }
  wait_for 20 held || fail "the $what never reached its temporary file"
  local game
  game=$(pgrep -P "$tracer" | head -n1)
  [[ -n $game ]] || fail "no game process under strace"
  wait_for 10 in_fsync "$game" || fail "the $what was not held in its fsync"
  kill -KILL "$game"
  wait "$tracer" 2>/dev/null
  cmp -s "$sav" "$work/sav.before" || fail "the saved games changed after a kill during the $what"
  cmp -s "$ban" "$work/ban.before" || fail "the banner text changed after a kill during the $what"
}
killed_write "save" "*.SAV.tmp-*" save_as "Killed save"
killed_write "banner write" "*.BAN.tmp-*" banner_text "Killed banner"

# Third run: both writes work, and nothing of the killed ones is left.
e2e_start_game
save_as "After the kill"
wait_for 10 dialog_gone "Save a Game" || fail "the save after the kill did not finish"
banner_text "After the kill"
wait_for 10 dialog_gone "Change the Banner Text" || fail "the banner text after the kill did not finish"
kill -TERM "$app_pid"
e2e_expect_exit
grep -q "After the kill" "$sav" || fail "the save after the kill is not in the file"
grep -q "After the kill" "$ban" || fail "the banner text after the kill is not in the file"
compgen -G "$work/game/*.tmp-*" >/dev/null && fail "temporary files were left: $(ls "$work/game")"
echo "PASS: kill during writes"

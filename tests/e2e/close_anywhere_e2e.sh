#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM at moments when the game is not simply idle, in an X server with a window manager:
#   close_anywhere_e2e.sh WHEN BRAINSPIN GAME_DIR
# WHEN: question (a question waits for its answer), save-dialog (File > Save is open),
# banner-dialog (Options > Banner Text is open). Each time the game ends with status 0 and the
# files it keeps are whole.
set -uo pipefail
when=${1:?when}
program=${2:?program}
game_source=${3:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
# With this seed the first spin of the run wins a question in Slot and Trivia mode.
export BRAINSPIN_TEST_SEED=13
e2e_start_game

case $when in
  question)
    choose_item Options "Spin Speed" "Very Fast"
    xdotool key b
    before=$(spins_reported)
    xdotool key Return
    wait_for 30 report_after "$before" || fail "the spin did not end"
    # The question opens before the spin is reported; then the game waits for its answer.
    wait_for 5 game_idle || fail "the game did not settle down to wait for the answer"
    ;;
  save-dialog)
    open_item File Save
    wait_for 5 dialog_shown "Save a Game" || fail "the Save dialog did not open"
    ;;
  banner-dialog)
    open_item Options "Banner Text"
    wait_for 5 dialog_shown "Change the Banner Text" || fail "the banner dialog did not open"
    ;;
  *) fail "unknown moment $when" ;;
esac

kill -TERM "$app_pid"
e2e_expect_exit
for file in "$work"/game/*.SAV; do
  [[ -e $file ]] || continue
  [[ $(stat -c %s "$file") -eq 4830 ]] || fail "$(basename "$file") is not whole"
done
compgen -G "$work/game/*.tmp-*" >/dev/null && fail "a temporary file was left: $(ls "$work/game")"
echo "PASS: SIGTERM with $when"

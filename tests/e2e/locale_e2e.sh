#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played on a desktop in another language, then again on an English one:
#   locale_e2e.sh VAR=VALUE... -- BRAINSPIN GRAB_WINDOW GAME_DIR MENUS CAPTION
# The locale variables given (LANG=de_DE.UTF-8, or LC_NUMERIC=de_DE.UTF-8 alone) are all the
# locale the game is started with. It bets, spins (a fixed seed wins a question), answers, closes
# the panel and quits. What it says is read through its accessibility interface, as a screen
# reader reads it: the menu bar's menus must be MENUS ("Datei|Optionen|Bank|Automatik|Hilfe")
# and the question panel's caption begin with CAPTION. The record of all games it wrote must then
# read under C: the game started there opens without a message, and the record keeps the spin and
# its stake.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The game and the reader share a session bus of their own, and an accessibility bus whose socket
# lies in a runtime directory of their own.
source "$here/own_bus.sh" "$@"
settings=()
while [[ $# -gt 0 && $1 != -- ]]; do
  settings+=("$1")
  shift
done
shift
program=${1:?program}
grab=${2:?grab_window}
game_source=${3:?game directory}
expected_menus=${4:?menu names}
expected_caption=${5:?question caption}

source "$here/e2e_lib.sh"
e2e_begin
# x_start made the X session's own runtime directory; the accessibility bus lives in the first.
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
said() { PYTHONPATH=$here /usr/bin/python3 "$here/atspi_words.py" "$@"; }
# play_in VAR=VALUE...: the locale the game started next sees, and nothing else of the caller's.
play_in() {
  unset LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE LC_COLLATE LANG
  export LANG=C "$@"
}

play_in "${settings[@]}"
export BRAINSPIN_TEST_SEED=13
e2e_start_game
source "$(dirname "${BASH_SOURCE[0]}")/question_lib.sh"
question_panel_begin
choose_item Options "Spin Speed" "Very Fast"
xdotool key b
before=$(spins_reported)
xdotool key Return
wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
wait_for 2 frame_is "$asking" || fail "no question after the spin (the frame shows $(frame_colour))"
shown_menus=$(said menus) || fail "no menu bar on the accessibility bus"
[[ $shown_menus == "$expected_menus" ]] || fail "under ${settings[*]} the menus read \"$shown_menus\", not \"$expected_menus\""
shown_panel=$(said panel) || fail "no question panel on the accessibility bus"
[[ $shown_panel == "$expected_caption"* ]] ||
  fail "under ${settings[*]} the question panel reads \"$shown_panel\", not \"$expected_caption...\""
answer_and_close
open_item File Quit
e2e_expect_exit

records=("$work"/game/*.record)
[[ -f ${records[0]} ]] || fail "no record of all games was written under ${settings[*]}"
record=${records[0]}
grep -qx 'spins 1' "$record" && grep -qx 'staked 1.00' "$record" ||
  fail "the record written under ${settings[*]} does not hold the spin and its stake: $(cat "$record")"

# The same directory on an English desktop.
play_in LANG=C
e2e_start_game
holds_for 0.5 eval '! dialog_shown "Record of All Games"' || fail "under C the record written under ${settings[*]} was called damaged"
open_item File Quit
e2e_expect_exit
compgen -G "$work/game/*.damaged*" >/dev/null && fail "the record was moved aside under C: $(ls "$work/game")"
grep -qx 'staked 1.00' "$record" || fail "under C the record lost its figures: $(cat "$record")"
echo "PASS: ${settings[*]}"

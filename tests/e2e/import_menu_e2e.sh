#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# File > Import Quiz and File > Remove Game Set through the real windows, by the keyboard:
#   import_menu_e2e.sh BRAINSPIN SEND_CLOSE OPENTDB.json QUIZ.gift GAME_DIR
# An Open Trivia Database file is imported through Qt's file chooser and the import window and
# played at once; a GIFT file's import is cancelled, which writes nothing, then imported under
# another name since the first is taken; after a restart the game offers them for removal, and
# removes the one chosen.
set -uo pipefail
program=${1:?program}
send_close=${2:?send_close}
opentdb=${3:?opentdb quiz}
gift=${4:?gift quiz}
game_source=${5:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin

title_is() { [[ $(xdotool getwindowname "$window") == "$1" ]]; }
close_game() {
  "$send_close" "$window" || fail "could not send the close request"
  e2e_expect_exit
}

e2e_start_game
step() { echo "--- $*"; }

step "import an Open Trivia Database file and play it"
choose_quiz "$opentdb"
xdotool key alt+i
answer "Import Quiz" alt+y
wait_for 10 title_is "Brainspin: Imported Quiz" || fail "the game is not on the imported set: $(xdotool getwindowname "$window")"
# Both quizzes have questions longer than the classic bank holds: they are Unicode banks.
for file in IMPORTE.QBU IMPORTE.BMP IMPORTEB.BMP; do
  [[ -s $work/game/$file ]] || fail "the import wrote no $file: $(ls "$work/game")"
done

step "Cancel writes nothing"
before=$(ls "$work/game" | sort)
choose_quiz "$gift"
xdotool key Escape
wait_for 5 dialog_gone "Import Quiz: $(basename "$gift")" || fail "the import window did not close"
[[ $(ls "$work/game" | sort) == "$before" ]] || fail "a cancelled import wrote files"

step "a name that is taken gives way"
choose_quiz "$gift"
xdotool key alt+i
answer "Import Quiz" alt+n
second() { [[ -s $work/game/IMPORT1.QBU ]]; }
wait_for 5 second || fail "the second import is not IMPORT1.QBU: $(ls "$work/game")"
wait_for 5 windows_shown "$baseline" || fail "a window is left open after the import"
close_game

step "after a restart the game offers the imported sets for removal, and removes the one chosen"
e2e_start_game
open_item File "Remove Game Set…"
wait_for 10 dialog_shown "Remove Game Set" || fail "the Remove Game Set window did not open"
wait_for 5 has_focus "Remove Game Set" || fail "the Remove Game Set window did not get the focus"
# The list takes the keyboard: typing the start of an entry chooses it. (With --dir the game's own
# folder is the player's, so its bundled sets are offered too.)
xdotool type --delay 10 "Imported Quiz (IMPORTE"
xdotool key alt+r
wait_for 5 dialog_gone "Remove Game Set" || fail "the Remove Game Set window did not close"
answer "Remove Game Set: Imported Quiz" alt+y
# The files go once the question has closed.
removed() { [[ ! -e $work/game/IMPORTE.QBU && ! -e $work/game/IMPORTE.BMP && ! -e $work/game/IMPORTEB.BMP ]]; }
wait_for 5 removed || fail "the set was not removed: $(ls "$work/game")"
[[ -s $work/game/IMPORT1.QBU && -s $work/game/GENERAL.QBK ]] || fail "another set was removed: $(ls "$work/game")"
close_game
echo "PASS"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A quiz imported, built and played, as the manual tells a player to:
#   import_e2e.sh BRAINSPIN QBK SEND_CLOSE COUNT_COLOURS QUIZ.json GAME_DIR
# The imported set opens with no message (its symbol sheets are there), and pictures of the
# player's own drawn into its sheets are what the reels show.
set -uo pipefail
program=${1:?program}
qbk=${2:?brainspin-qbk}
send_close=${3:?send_close}
count_colours=${4:?count_colours}
quiz=${5:?quiz}
game_source=${6:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
e2e_pictures

# Named to come first in the set list, so the game opens on it.
"$qbk" import --from opentdb "$quiz" -o "$work/src" --title "Aardvark Quiz" >"$work/import.log" 2>&1 ||
  fail "the import failed: $(cat "$work/import.log")"
mkdir -p "$work/game"
"$qbk" build "$work/src" -o "$work/game/AARDQUZ.QBK" >>"$work/import.log" 2>&1 || fail "the build failed"
[[ -s $work/game/AARDQUZ.BMP && -s $work/game/AARDQUZB.BMP ]] || fail "the build wrote no symbol sheets"

open_imported() {
  e2e_launch_game
  wait_for 10 eval '[[ $(xdotool getwindowname "$window") == "Brainspin: Aardvark Quiz" ]]' ||
    fail "the game did not open on the imported set: $(xdotool getwindowname "$window")"
}
play_imported() {
  open_imported
  # A message about the set's pictures would open within a moment of the window.
  ! wait_for 3 dialog_shown "Symbol Picture" || fail "a message about the symbol pictures opened"
}
close_game() {
  "$send_close" "$window" || fail "could not send the close request"
  e2e_expect_exit
}

# Without its sheets the set opens with the message a player saw before imports wrote them.
mv "$work/game/AARDQUZ.BMP" "$work/AARDQUZ.BMP"
open_imported
wait_for 10 dialog_shown "Symbol Picture" || fail "no message for a set without its sheets"
xdotool key Return
wait_for 5 dialog_gone "Symbol Picture" || fail "the message did not close"
close_game
mv "$work/AARDQUZ.BMP" "$work/game/AARDQUZ.BMP"

play_imported
close_game
note "the imported set opens with no message"

# Seven pictures of one colour each, the wild first.
colours=(d01010 10a010 1030d0 c0c000 a000a0 00a0a0 f08000)
pictures=()
for k in "${!colours[@]}"; do
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#%s"/></svg>' \
    "${colours[k]}" >"$work/symbol$k.svg"
  pictures+=("$work/symbol$k.svg")
done
"$qbk" sheet --symbols "${pictures[@]}" -o "$work/src" --force >>"$work/import.log" 2>&1 || fail "the sheet failed"
rm -rf "$work/game"
mkdir -p "$work/game"
"$qbk" build "$work/src" -o "$work/game/AARDQUZ.QBK" >>"$work/import.log" 2>&1 || fail "the second build failed"
play_imported
game_pictures
shown=$("$count_colours" "$work/pictures/surface.png" "${colours[@]}") || fail "cannot read the screen picture"
# Three reels show at least a whole 64-pixel symbol each.
(( shown >= 3 * 64 * 64 )) || fail "the reels show $shown pixels of the pictures, fewer than three symbols"
note "the reels show the set's own pictures ($shown pixels)"
close_game
echo "PASS: imported set"

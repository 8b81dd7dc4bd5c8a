#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the player sees where the game holds the thread, in an X server with a window manager:
#   result_screen_e2e.sh BRAINSPIN GRAB_WINDOW PASS_OVER COMPARE_PICTURES GAME_DIR
# While the sound of a winning row plays to its end, the pay table shows that row alone lit, as the
# machine drew it before the sound; after a losing spin the wager counter goes on showing the stake,
# until a window passing over the machine makes it repaint, which shows the wager as 0.00.
set -uo pipefail
program=${1:?program}
grab=${2:?grab_window}
pass_over=${3:?pass_over}
compare=${4:?compare_pictures}
game_source=${5:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
# With this seed the first spin of the run wins row 1 in Slot and Trivia mode, the second loses.
export BRAINSPIN_TEST_SEED=13
e2e_pictures
mkdir -p "$work/during"
e2e_start_game

e2e_places
screen=$(machine_area "$window")
[[ -n $screen ]] || fail "no ${screen_width}x$screen_height client area inside the window"
eval "$(xdotool getwindowgeometry --shell "$screen")" # X, Y: where the screen lies

# The pay values of Slot and Trivia (two columns of three rows of LED digits) and the wager counter.
pay_values=$place_pay_values
wager=$place_wager
# same AREA SHOWN EXPECTED: the two pictures agree in AREA.
same() { "$compare" "$2" "$3" --only "$1" >"$work/compare.log" 2>&1; }
# A spot of the question frame's background (at (8,70) in the panel), teal while a question is open.
frame_spot=$(($(area_x "$place_question_panel") + 8)),$(($(area_y "$place_question_panel") + 70))
question_open() { [[ $("$grab" "$screen" --pixels "$frame_spot" 2>/dev/null | awk '{print $2}') == 008080 ]]; }
# The wager counter shows what it showed at rest, or (stake_shown) something else.
wager_as_at_rest() { "$grab" "$screen" "$work/now.png" 2>/dev/null && same "$wager" "$work/now.png" "$work/at-rest.png"; }
stake_shown() { "$grab" "$screen" "$work/now.png" 2>/dev/null && ! same "$wager" "$work/now.png" "$work/at-rest.png"; }

# Banner (third item of Options) > Off, so that nothing moves at rest; Spin Speed > Very Fast.
choose_item Options Banner Off
choose_item Options "Spin Speed" "Very Fast"
game_pictures
cp "$work/pictures/surface.png" "$work/at-rest.png"

# The winning spin: the window is grabbed over and over until the question opens.
xdotool key b
wait_for 5 stake_shown || fail "the bet did not show on the wager counter"
before=$(spins_reported)
xdotool key Return
grabs=0
until question_open; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the spin"
  grabs=$((grabs + 1))
  "$grab" "$screen" "$work/during/$grabs.png" 2>/dev/null
  [[ $grabs -lt 400 ]] || fail "no question opened after the spin"
done
wait_for 10 report_after "$before" || fail "the spin did not end"
# Under the open panel the machine's own surface still holds the pay table as it was drawn before
# the row's sound: the winning row lit, the others blank.
game_pictures
cp "$work/pictures/surface.png" "$work/row-lit.png"
same "$pay_values" "$work/row-lit.png" "$work/at-rest.png" && fail "the pay table did not change for the win"
lit_grabs=0
for shot in "$work"/during/*.png; do same "$pay_values" "$shot" "$work/row-lit.png" && lit_grabs=$((lit_grabs + 1)); done
# The sound lasts 1.26 s, so the row stays lit over several grabs; how many depends on how fast a
# grab is on a busy machine (a sanitizer build under load manages only a few a second), but a row
# lit for a moment alone would be caught by one grab at most.
[[ $lit_grabs -ge 2 ]] || fail "the winning row alone was lit in only $lit_grabs of $grabs pictures taken during the spin"
note "the winning row alone was lit in $lit_grabs of $grabs pictures taken during the spin"

# Answer, OK, and the second spin, which loses.
xdotool key 1
# The frame turns from teal to the verdict's colour.
wait_for 5 eval '! question_open' || fail "the answer was not judged"
xdotool key Return
wait_for 10 eval '! question_open' || fail "the panel did not close"
before=$(spins_reported)
xdotool key Return
wait_for 30 report_after "$before" || fail "the second spin did not end"
holds_for 0.3 eval '! question_open' || fail "the second spin won a question: the seed no longer gives a losing spin"
"$grab" "$screen" "$work/after-loss.png" || fail "cannot grab the window"
same "$wager" "$work/after-loss.png" "$work/at-rest.png" && fail "the wager counter does not show the stake after the losing spin"

# A window over the wager counter for 0.3 s; once it has gone the game repaints what it uncovered.
"$pass_over" $((X + $(area_x "$wager") - 65)) $((Y + $(area_y "$wager") - 22)) 200 120 300 || fail "pass_over failed"
wait_for 2 wager_as_at_rest ||
  fail "after a window passed over the machine, the wager counter does not show 0.00: $(cat "$work/compare.log")"
cp "$work/now.png" "$work/uncovered.png"
game_pictures
"$compare" "$work/uncovered.png" "$work/pictures/drawn.png" >"$work/compare.log" 2>&1 ||
  fail "after a window passed over the machine, it does not show what the game drew: $(cat "$work/compare.log")"

kill -TERM "$app_pid"
e2e_expect_exit
echo "PASS: the result on screen"

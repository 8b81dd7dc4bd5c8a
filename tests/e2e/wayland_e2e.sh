#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a native Wayland window (weston's headless compositor at output scale SCALE),
# played through its accessibility interface as a screen reader's user plays it: a bet, a spin that
# wins a question, an answer and OK. After each step what the compositor shows of the window must
# be what the game drew (the picture it writes on request, BRAINSPIN_TEST_PICTURES), pixel for
# pixel.
#   wayland_e2e.sh SCALE BRAINSPIN COMPARE_PICTURES GAME_DIR
set -uo pipefail
scale=${1:?scale}
program=${2:?program}
compare=${3:?compare_pictures}
game_source=${4:?game directory}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The game and the accessibility client share a session bus of their own, and an accessibility bus
# whose socket lies in a runtime directory of their own.
source "$here/own_bus.sh" "$@"

source "$here/e2e_lib.sh"
source "$here/../../scripts/wayland_session.sh"
atspi() { "$here/atspi_client.py" "$@"; }

x_session_begin
wl_desktop "$work" "$scale" || fail "weston did not start: $(cat "$work/weston.log")"
export SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="brainspin.timing.info=true" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# With this seed the first spin of the run wins row 1 in Slot and Trivia mode.
export BRAINSPIN_TEST_SEED=13
e2e_pictures
mkdir -p "$work/game"
game_files "$game_source" "$work/game"
"$program" --dir "$work/game" >"$work/app.log" 2>&1 &
app_pid=$!
atspi wait || fail "the game's window did not appear on the accessibility bus"

# The picture the game drew, and the compositor's output beside it.
step=0
shows_drawn() {
  step=$((step + 1))
  game_pictures
  wl_screenshot "$work/output-$step.png" || fail "no screenshot"
  # The compositor may round a colour by a step or two as it composes a scaled output.
  "$compare" "$work/output-$step.png" "$work/pictures/drawn.png" --tolerance 2 >"$work/compare.log" 2>&1
}
same_as_drawn() {
  shows_drawn || fail "$1 the screen is not what the game drew: $(cat "$work/compare.log")"
  note "$1: $(cat "$work/compare.log")"
}

# The banner off, so that nothing moves between the picture and the screenshot.
atspi menu Options Banner Off || fail "no Options > Banner > Off"
atspi menu Options "Spin Speed" "Very Fast" || fail "no Options > Spin Speed > Very Fast"
# A press is answered before its work runs, and that runs before the game waits again; the
# compositor fades a new window in, so the first picture is waited for.
wait_for 5 game_idle || fail "the game did not settle after the menu choices"
wait_for 5 shows_drawn || fail "at the start the screen is not what the game drew: $(cat "$work/compare.log")"
note "at the start: $(cat "$work/compare.log")"

atspi press Bet || fail "no Bet button"
credits_left() { [[ $(atspi value Credits) == 499.00 ]]; }
wait_for 5 credits_left || fail "the bet did not take a credit (credits $(atspi value Credits))"
same_as_drawn "after the bet"

before=$(spins_reported)
atspi press Spin || fail "no Spin button"
wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
atspi showing "Answer 1" || fail "no question after the spin"
same_as_drawn "with the question open"

atspi press "Answer 1" || fail "cannot press Answer 1"
atspi showing OK || fail "no OK after the answer"
same_as_drawn "after the answer"

atspi press OK || fail "cannot press OK"
panel_closed() { ! atspi showing OK >/dev/null 2>&1; }
wait_for 10 panel_closed || fail "the panel did not close"
same_as_drawn "after OK"

# A menu item that opens a window returns its accessible action at once (the window opening once
# the call has returned), not when the window closes.
timeout 5 "$here/atspi_client.py" menu Help About || fail "Help > About did not return at once"
atspi dialog "About Brainspin" OK || fail "Help > About opened no window that OK closes"

kill -TERM "$app_pid"
e2e_expect_exit
echo "PASS: Wayland at scale $scale"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X desktop (Xvfb with openbox) with the accessibility bus a screen reader
# uses, played through that bus by a real client (atspi_round.py, with pyatspi; the figures key is
# the one key it presses): a bet, a spin that wins a question, the answer, OK and spins until one
# wins nothing, with every announcement, text change and move of the keyboard that a screen reader
# would get checked.
#   atspi_e2e.sh BRAINSPIN GAME_DIR
set -uo pipefail
program=${1:?program}
game_source=${2:?game directory}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The game and the client share a session bus of their own, and an accessibility bus whose
# socket lies in a runtime directory of their own.
source "$here/own_bus.sh" "$@"

source "$here/e2e_lib.sh"
e2e_begin
# x_start made the X session's own runtime directory; the accessibility bus lives in the first.
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# With this seed the first spin of the run wins row 1 in Slot and Trivia mode.
export BRAINSPIN_TEST_SEED=13
# The client listens before the game starts, as a screen reader does.
PYTHONPATH=$here /usr/bin/python3 "$here/atspi_round.py" "$work/listening" &
client_pid=$!
wait_for 10 test -e "$work/listening" || fail "the accessibility client did not start"
e2e_launch_game
# The figures key is pressed into the game's window.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot activate the window"
wait "$client_pid" || fail "what a screen reader gets is not what it should be"
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
echo "PASS"

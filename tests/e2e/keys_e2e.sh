#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows keys, pressed on a real keyboard (XTEST) in an X server with a window manager:
#   keys_e2e.sh BRAINSPIN SEND_CLOSE GAME_DIR
# The left one does nothing: Return then finds nothing staked. The right one places a bet as B
# does: Return then spins it.
set -uo pipefail
program=${1:?program}
send_close=${2:?send_close}
game_source=${3:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
e2e_start_game

xdotool key Super_L
xdotool key Return
wait_for 5 dialog_shown 'No Wager Placed' || fail "Return after the left Windows key found a wager"
xdotool key Return
wait_for 5 windows_shown "$baseline" || fail "the message box did not close"
wait_for 5 window_has_focus || fail "the window did not get the focus back"

before=$(spins_reported)
xdotool key Super_R
xdotool key Return
wait_for 30 report_after "$before" || fail "no spin after the right Windows key and Return"
no_message_box

"$send_close" "$window" || fail "could not send the close request"
e2e_expect_exit
echo "PASS: Windows keys"

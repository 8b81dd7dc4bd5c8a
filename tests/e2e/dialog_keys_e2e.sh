#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys a player presses, through XTEST: in the banner text window, Tab to OK and Return presses
# it; on an answered question, Alt+O presses the panel's OK (the Options menu is locked then).
#   dialog_keys_e2e.sh BRAINSPIN SEND_CLOSE GAME_DIR
set -uo pipefail
program=${1:?program}
send_close=${2:?send_close}
game_source=${3:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
# With this seed the first spin of the run wins a question.
export BRAINSPIN_TEST_SEED=13
e2e_start_game

echo "--- the banner text window: Tab, then Return"
open_item Options "Banner Text"
wait_for 5 dialog_shown "Change the Banner Text" || fail "the banner dialog did not open"
wait_for 5 has_focus "Change the Banner Text" || fail "the banner dialog did not get the focus"
xdotool key Tab Return
wait_for 5 dialog_gone "Change the Banner Text" || fail "Return on OK did not close the banner dialog"

echo "--- an answered question: Alt+O presses OK"
choose_item Options "Spin Speed" "Very Fast"
before=$(spins_reported)
xdotool key b Return
wait_for 30 report_after "$before" || fail "the spin did not end"
xdotool key 1
# The verdict's sound plays to its end; the menus stay locked until OK.
wait_for 5 game_busy || fail "the answer was not judged"
wait_for 10 game_idle || fail "the verdict's sound did not end"
xdotool key alt+f
holds_for 0.3 windows_shown "$baseline" || fail "the File menu opened while the question waited for OK"
xdotool key alt+o
menus_open() {
  xdotool key alt+f
  wait_for 1 more_windows_than "$baseline" && { xdotool key Escape; return 0; }
  return 1
}
wait_for 5 menus_open || fail "Alt+O did not press OK: the menus are still locked"
"$send_close" "$window" || fail "could not send the close request"
e2e_expect_exit
echo PASS

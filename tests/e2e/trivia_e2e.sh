#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program in an X server with a window manager; a fixed seed makes its first spin
# win a question, which is then answered.
#   trivia_e2e.sh quit  BRAINSPIN SEND_CLOSE GRAB_WINDOW GAME_DIR - answer, OK, spin again, File > Quit
#   trivia_e2e.sh close BRAINSPIN SEND_CLOSE GRAB_WINDOW GAME_DIR - close the window while the question is open
# The bundled game sets in GAME_DIR are copied into a fresh directory. Everything is done with the
# keyboard; what the window shows is read back from its pixels (grab_window --pixels), and the end of
# each spin from the program's timing report on stderr (category brainspin.timing).
set -uo pipefail
mode=${1:?mode}
program=${2:?program}
send_close=${3:?send_close}
grab=${4:?grab_window}
game_source=${5:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
# With this seed the first spin of the run wins row 1 in Slot and Trivia mode.
export BRAINSPIN_TEST_SEED=13
e2e_start_game
compgen -G "$work/game/*.[qQ][bB][kK]" >/dev/null || fail "no question bank in $game_source"

source "$(dirname "${BASH_SOURCE[0]}")/question_lib.sh"
question_panel_begin

# Options > Spin Speed (fourth item) > Very Fast (its first).
choose_item Options "Spin Speed" "Very Fast"

# Stake $1 and spin: with the fixed seed this spin wins a question.
xdotool key b
before=$(spins_reported)
xdotool key Return
wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
no_message_box
# The panel is shown before the spin's handler returns; its paint follows at once.
wait_for 2 frame_is "$asking" || fail "no question after the first spin (the frame shows $(frame_colour))"

# The machine stays locked while the question is open: File does not open. Alt+F leaves the menu
# bar on the locked title, yet the answer keys and Return still go to the panel.
xdotool key alt+f
holds_for 0.3 windows_shown "$baseline" || fail "the File menu opened while the question was open"

case $mode in
  close)
    "$send_close" "$window" || fail "could not send the close request"
    ;;
  quit)
    answer_and_close
    # The machine is free again: the next Return stakes and spins, and the spin is counted.
    caption=$(spins_caption)
    before=$(spins_reported)
    xdotool key Return
    wait_for 10 caption_changed "$caption" || fail "the next spin did not start after the question"
    wait_for 30 report_after "$before" || fail "the spin after the question did not end within 30 s"
    no_message_box
    if wait_for 1 frame_is "$asking"; then
      note "that spin won a question too"
      answer_and_close
    fi
    # File > Quit: Up from the top selects the last item.
    open_item File Quit
    ;;
  *) fail "unknown mode $mode" ;;
esac

e2e_expect_exit
echo "PASS: $mode"

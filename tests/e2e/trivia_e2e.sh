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

# The client area (564 x 527, below the menu bar) is a native child window: its pixels are read
# in the game's own coordinates.
screen=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ && /564x527\+0\+/ {print $1}')
[[ -n $screen ]] || fail "no 564x527 client area inside the window"

pixels() { "$grab" "$screen" --pixels "$@" 2>>"$work/grab.log" | awk '{print $2}' | tr '\n' ' '; }

# Three spots of plain question frame background (frame coordinates (8,70), (10,117), (4,147)):
# left of the answer buttons and below the last row, never covered by text.
frame_spots=(40,313 42,360 36,390)
# One colour when all three spots agree, "mixed" otherwise.
frame_colour() {
  local c
  read -ra c <<<"$(pixels "${frame_spots[@]}")"
  [[ ${#c[@]} -eq 3 && ${c[0]} == "${c[1]}" && ${c[0]} == "${c[2]}" ]] && echo "${c[0]}" || echo mixed
}
asking=008080  # palette colour 3
right=0000FF   # palette colour 9
wrong=FF0000   # palette colour 12
frame_is() { [[ $(frame_colour) == "$1" ]]; }
frame_judged() {
  judged=$(frame_colour)
  [[ $judged == "$right" || $judged == "$wrong" ]]
}
panel_gone() { [[ $(pixels "${frame_spots[@]}") == "$under_panel" ]]; }

# The "Spins: N" caption at the top right: its pixels change when a spin is counted.
caption_points=()
for x in $(seq 376 2 450); do for y in $(seq 3 2 17); do caption_points+=("$x,$y"); done; done
spins_caption() { pixels "${caption_points[@]}" | md5sum; }
caption_changed() { [[ $(spins_caption) != "$1" ]]; }

# What the machine shows where the panel will appear, with the panel closed.
have_pixels() { [[ -n $(pixels "${frame_spots[@]}") ]]; }
wait_for 5 have_pixels || fail "cannot read the window's pixels: $(cat "$work/grab.log")"
under_panel=$(pixels "${frame_spots[@]}")
case $(frame_colour) in "$asking" | "$right" | "$wrong") fail "the question frame shows before any spin" ;; esac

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
sleep 0.3
windows_shown "$baseline" || fail "the File menu opened while the question was open"

answer_and_close() {
  xdotool key 1
  wait_for 10 frame_judged || fail "the frame did not turn blue or red after the answer (it shows $(frame_colour))"
  [[ $judged == "$right" ]] && note "answered right: blue frame" || note "answered wrong: red frame"
  # OK (Return); the right or losing sound may still be playing, the key waits for it.
  xdotool key Return
  wait_for 10 panel_gone || fail "the panel did not close after OK (frame spots show $(pixels "${frame_spots[@]}"))"
}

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

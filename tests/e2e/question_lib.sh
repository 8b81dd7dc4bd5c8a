# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The question panel and the spins caption as the end-to-end scripts read them off the window's
# pixels (grab_window --pixels). Source it after e2e_lib.sh, with `grab` set to grab_window, once
# the game's window is up; question_panel_begin then finds the window's client area and notes what
# the machine shows where the panel will appear.

pixels() { "$grab" "$screen" --pixels "$@" 2>>"$work/grab.log" | awk '{print $2}' | tr '\n' ' '; }

e2e_places
# Three spots of plain question frame background, at (8,70), (10,117) and (4,147) in the panel:
# left of the answer buttons and below the last row, never covered by text.
panel_x=$(area_x "$place_question_panel")
panel_y=$(area_y "$place_question_panel")
frame_spots=("$((panel_x + 8)),$((panel_y + 70))" "$((panel_x + 10)),$((panel_y + 117))" "$((panel_x + 4)),$((panel_y + 147))")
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
read -r cx cy cw ch <<<"${place_spins_caption//,/ }"
for x in $(seq $((cx + 1)) 2 $((cx + cw - 2))); do
  for y in $(seq $((cy + 1)) 2 $((cy + ch - 2))); do caption_points+=("$x,$y"); done
done
spins_caption() { pixels "${caption_points[@]}" | md5sum; }
caption_changed() { [[ $(spins_caption) != "$1" ]]; }

have_pixels() { [[ -n $(pixels "${frame_spots[@]}") ]]; }

question_panel_begin() {
  # The client area (the machine's own size, below the menu bar) is a native child window: its
  # pixels are read in the game's own coordinates.
  screen=$(machine_area "$window")
  [[ -n $screen ]] || fail "no ${screen_width}x$screen_height client area inside the window"
  wait_for 5 have_pixels || fail "cannot read the window's pixels: $(cat "$work/grab.log")"
  under_panel=$(pixels "${frame_spots[@]}")
  case $(frame_colour) in "$asking" | "$right" | "$wrong") fail "the question frame shows before any spin" ;; esac
}

# The open question answered with the key 1, then closed with OK (Return).
answer_and_close() {
  xdotool key 1
  wait_for 10 frame_judged || fail "the frame did not turn blue or red after the answer (it shows $(frame_colour))"
  [[ $judged == "$right" ]] && note "answered right: blue frame" || note "answered wrong: red frame"
  # OK (Return); the right or losing sound may still be playing, the key waits for it.
  xdotool key Return
  wait_for 10 panel_gone || fail "the panel did not close after OK (frame spots show $(pixels "${frame_spots[@]}"))"
}

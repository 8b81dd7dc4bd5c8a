#!/usr/bin/env bash
# Plays the real program in a bare X server until a spin wins a question, then answers it.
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

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"
x_session_begin
fail() {
  echo "FAIL: $*" >&2
  for log in app.log xvfb.log; do
    [[ -s $work/$log ]] && { echo "--- $log" >&2; cat "$work/$log" >&2; }
  done
  exit 1
}
note() { echo "$*"; }

x_start "$work" || fail "Xvfb did not start"
# Sounds play to their end through SDL's dummy driver, as they would on a sound card. Run with
# SDL_AUDIODRIVER set empty to let SDL look for a real device instead (none here: silent game).
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
[[ -n $SDL_AUDIODRIVER ]] || unset SDL_AUDIODRIVER
# Each spin the player starts ends with a line "brainspin.timing: spin N ms cpu M ms".
export QT_LOGGING_RULES="brainspin.timing.info=true"

game_files "$game_source" "$work/game"
compgen -G "$work/game/*.[qQ][bB][kK]" >/dev/null || fail "no question bank in $game_source"
"$program" --dir "$work/game" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(game_window "$app_pid") || fail "no window titled 'Brainspin: ...' appeared"
# The client area (564 x 527, below the menu bar) is a native child window: its pixels are read
# in the game's own coordinates.
screen=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ && /564x527\+0\+/ {print $1}')
[[ -n $screen ]] || fail "no 564x527 client area inside the window"

# Polls a command every 50 ms until it succeeds or SECONDS have passed.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [[ $SECONDS -lt $end ]] || return 1
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended unexpectedly"
    sleep 0.05
  done
}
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

spins_reported() { grep -c '^brainspin\.timing: spin ' "$work/app.log"; }
report_after() { [[ $(spins_reported) -gt $1 ]]; }

top_windows() { xwininfo -root -children | grep -c '^ *0x'; }
menu_open() { [[ $(top_windows) -gt $baseline ]]; }
no_message_box() {
  for title in 'Wager Not Allowed' 'No Wager Placed' 'Invalid Wager' 'Not Enough Credits'; do
    [[ -z $(xdotool search --onlyvisible --name "$title" 2>/dev/null) ]] || fail "message box '$title' appeared"
  done
}

xdotool windowfocus --sync "$window" || fail "cannot focus the window"
baseline=$(top_windows)
# What the machine shows where the panel will appear, with the panel closed.
have_pixels() { [[ -n $(pixels "${frame_spots[@]}") ]]; }
wait_for 5 have_pixels || fail "cannot read the window's pixels: $(cat "$work/grab.log")"
under_panel=$(pixels "${frame_spots[@]}")
case $(frame_colour) in "$asking" | "$right" | "$wrong") fail "the question frame shows before any spin" ;; esac

# Choose a menu item by the keyboard: Alt+O opens Options with its first item selected.
choose() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
  sleep 0.3
  [[ $(top_windows) -eq $baseline ]] || fail "the menu did not close after: $*"
}
# Options > Spin Speed (fourth item) > Very Fast (its first).
choose alt+o Down Down Down Right Return

# Stake $1 once; every Return after that re-stakes the last wager and spins.
xdotool key b
sleep 0.2
question=""
for spin in $(seq 20); do
  before=$(spins_reported)
  xdotool key Return
  wait_for 30 report_after "$before" || fail "spin $spin did not end within 30 s"
  no_message_box
  # The panel is shown before the spin's handler returns; its paint follows at once.
  if wait_for 1 frame_is "$asking"; then
    question=$spin
    break
  fi
done
[[ -n $question ]] || fail "no question after 20 spins (about 1 chance in 40,000 in this mode)"
note "question panel after spin $question"

# The machine stays locked while the question is open: File does not open. The menu bar is left
# in its keyboard mode on the locked title, where it would take the next Return; Escape leaves it.
xdotool key alt+f
sleep 0.3
[[ $(top_windows) -eq $baseline ]] || fail "the File menu opened while the question was open"
xdotool key Escape
sleep 0.1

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
    xdotool key alt+f
    wait_for 5 menu_open || fail "the File menu did not open after the round"
    xdotool key Up
    sleep 0.2
    xdotool key Return
    ;;
  *) fail "unknown mode $mode" ;;
esac

app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
for _ in $(seq 200); do
  app_ended && break
  sleep 0.05
done
app_ended || fail "the program did not end"
wait "$app_pid"
status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "PASS: $mode"

#!/usr/bin/env bash
# The banner and the reel frames as the player sees them, in an X server with a window manager:
#   spin_frames_e2e.sh BRAINSPIN SEND_CLOSE GRAB_WINDOW PASS_OVER GAME_DIR
# Both go straight to the window. The banner scrolls; while a Slow spin turns, the reel windows show
# one picture after another, with the red pay line across them in its true colour. At rest, a
# window passing over the game leaves it showing the last frame (the toolkit answers such an
# exposure from its own copy of the window, which must have caught up with what went straight to
# it).
set -uo pipefail
program=${1:?program}
send_close=${2:?send_close}
grab=${3:?grab_window}
pass_over=${4:?pass_over}
game_source=${5:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
e2e_start_game

screen=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ && /564x527\+0\+/ {print $1}')
[[ -n $screen ]] || fail "no 564x527 client area inside the window"
eval "$(xdotool getwindowgeometry --shell "$screen")"  # X and Y: where the screen lies

# Digests of the pixels down the middle of each reel window (reel r at x = 55 + 95 r, y 83 to
# 214) and over the banner strip (x 32 to 331, y 221 to 240); the pay line runs along y 149.
reel_points=()
for x in 87 182 277; do for y in $(seq 85 6 211); do reel_points+=("$x,$y"); done; done
strip_points=()
for x in $(seq 35 5 330); do for y in $(seq 223 4 239); do strip_points+=("$x,$y"); done; done
digest() { "$grab" "$screen" --pixels "$@" 2>>"$work/grab.log" | awk '{print $2}' | md5sum | cut -c1-32; }
reels() { digest "${reel_points[@]}"; }
strip() { digest "${strip_points[@]}"; }
strip_moved() { [[ $(strip) != "$1" ]]; }

# A window over the reels for 0.3 s.
pass_over_machine() {
  "$pass_over" $((X + 20)) $((Y + 60)) 480 300 300 || fail "pass_over failed"
  sleep 0.5
}

# Slot Only (Options, fifth item), so that no question follows; Spin Speed (fourth) > Slow (fourth).
choose alt+o Down Down Down Down Right Return
choose alt+o Down Down Down Right Down Down Down Return

# The banner starts to scroll after 1.5 s.
first_strip=$(strip)
wait_for 10 strip_moved "$first_strip" || fail "the banner did not scroll"
xdotool key b
sleep 0.3

at_rest=$(reels)
before=$(spins_reported)
xdotool key Return
declare -A seen=()
while ! report_after "$before"; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the spin"
  seen[$(reels)]=1
  line=$("$grab" "$screen" --pixels 87,149 182,149 277,149 2>>"$work/grab.log" | awk '{print $2}' | tr '\n' ' ')
  [[ $line == "FF0000 FF0000 FF0000 " ]] || fail "the pay line over the turning reels shows $line"
  [[ ${#seen[@]} -lt 200 ]] || break
  sleep 0.2
done
wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
unset "seen[$at_rest]"
[[ ${#seen[@]} -ge 5 ]] || fail "the reels showed only ${#seen[@]} new pictures while turning"

sleep 0.3
last=$(reels)
pass_over_machine
[[ $(reels) == "$last" ]] || fail "after a window passed over them, the reels no longer show the last frame"
window_has_focus || fail "the window lost the keyboard focus"

"$send_close" "$window" || fail "could not send the close request"
e2e_expect_exit
echo "PASS: spin frames"

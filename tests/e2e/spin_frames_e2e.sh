#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The banner and the reel frames as the player sees them, in an X server with a window manager, at
# a display scale (QT_SCALE_FACTOR; 1.25 and 1.5 are the 125 % and 150 % of desktop settings):
#   spin_frames_e2e.sh SCALE BRAINSPIN SEND_CLOSE GRAB_WINDOW PASS_OVER COMPARE_PICTURES GAME_DIR
# The banner scrolls; while a Slow spin turns, the reel windows show one picture after another, with
# the red pay line across them. At every moment sampled (banner ticks, reel frames, at rest, after a
# window passed over the game and after a minimise and restore) the window shows what the game drew
# (the picture it writes on request, BRAINSPIN_TEST_PICTURES), scaled the same way.
set -uo pipefail
scale=${1:?scale}
program=${2:?program}
send_close=${3:?send_close}
grab=${4:?grab_window}
pass_over=${5:?pass_over}
compare=${6:?compare_pictures}
game_source=${7:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# A screen the scaled window fits in whole.
e2e_begin "$(awk -v s="$scale" 'BEGIN {printf "%dx%dx24", 1280 * s, 1024 * s}')"
export QT_SCALE_FACTOR=$scale
e2e_pictures
e2e_start_game
e2e_places

# The screen is the largest window inside the game's (the client area below the menu bar).
screen=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ {split($NF, g, /[x+]/); print g[1] * g[2], $1}' |
  sort -rn | awk 'NR == 1 {print $2}')
[[ -n $screen ]] || fail "no client area inside the window"
eval "$(xdotool getwindowgeometry --shell "$screen")" # X, Y, WIDTH, HEIGHT in device pixels
expected_width=$(awk -v s="$scale" -v w="$screen_width" 'BEGIN {printf "%d", w * s + 0.5}')
[[ $WIDTH -eq $expected_width ]] || fail "the client area is $WIDTH pixels wide, not $screen_width x $scale"

# A point of the game's own pixels in the window's device pixels.
at() { awk -v s="$scale" -v x="$1" -v y="$2" 'BEGIN {printf "%d,%d", (x + 0.5) * s, (y + 0.5) * s}'; }
# Digests of the pixels down the middle of each reel window and over the banner strip; the pay line
# runs across the middle of the reel windows.
reel_points=()
line_points=()
for reel in "$place_reel_1" "$place_reel_2" "$place_reel_3"; do
  read -r rx ry rw rh <<<"${reel//,/ }"
  for y in $(seq $((ry + 2)) 6 $((ry + rh - 3))); do reel_points+=("$(at $((rx + rw / 2)) "$y")"); done
  line_points+=("$(at $((rx + rw / 2)) $((ry + rh / 2)))")
done
read -r bx by bw bh <<<"${place_banner_strip//,/ }"
strip_points=()
for x in $(seq $((bx + 3)) 5 $((bx + bw - 2))); do
  for y in $(seq $((by + 2)) 4 $((by + bh - 1))); do strip_points+=("$(at "$x" "$y")"); done
done
digest() { "$grab" "$screen" --pixels "$@" 2>>"$work/grab.log" | awk '{print $2}' | md5sum | cut -c1-32; }
reels() { digest "${reel_points[@]}"; }
strip() { digest "${strip_points[@]}"; }
strip_moved() { [[ $(strip) != "$1" ]]; }
# The pay line over the reels: red, mixed with its white surround where a scale blends its rows.
line_is_red() {
  local point colour red=0
  while read -r point colour; do
    ((16#${colour:0:2} >= 200 && 16#${colour:2:2} <= 110 && 16#${colour:4:2} <= 110)) || return 1
    red=$((red + 1))
  done < <("$grab" "$screen" --pixels "${line_points[@]}" 2>>"$work/grab.log")
  [[ $red -eq ${#line_points[@]} ]]
}

# The pictures over the screen (the lamp, the hints, the title) are presented with it, so at every
# scale they blend into their surroundings as one picture does: no seam shows at their edges. Only
# the screen's last row, which ends inside a device pixel at 125 % and 150 %, may differ where the
# window ends.
last_row=$(awk -v s="$scale" -v w="$screen_width" -v h="$screen_height" \
  'BEGIN {if (s != int(s)) printf "--ignore 0,%d,%d,1", h - 1, w}')
# What the X server held in the window at the moment the game drew its picture, against the picture.
shown_as_drawn() {
  game_pictures
  # shellcheck disable=SC2086  # no option, or one option and its value
  "$compare" "$work/pictures/shown.png" "$work/pictures/drawn.png" --scale "$scale" --tolerance 2 $last_row \
    >"$work/compare.log" 2>&1 ||
    fail "$1: the window did not show what the game drew: $(cat "$work/compare.log")"
}
# The window as read from outside, against the picture; the banner strip (and the two pixels
# either side of it that a scale blends with it) may have scrolled between.
banner_area=$((bx - 2)),$by,$((bw + 4)),$bh
grab_shows_drawn() {
  game_pictures
  "$grab" "$screen" "$work/grabbed.png" || fail "cannot grab the window"
  # shellcheck disable=SC2086
  "$compare" "$work/grabbed.png" "$work/pictures/drawn.png" --scale "$scale" --tolerance 2 $last_row \
    --ignore "$banner_area" >"$work/compare.log" 2>&1
}
grabbed_as_drawn() {
  grab_shows_drawn || fail "$1: the window does not show what the game drew: $(cat "$work/compare.log")"
}
# The reels in the window as they were in the picture $work/last-frame.png.
reels_as_last_frame() {
  "$grab" "$screen" "$work/grabbed.png" || fail "cannot grab the window"
  "$compare" "$work/grabbed.png" "$work/last-frame.png" --scale "$scale" --tolerance 2 --only "$place_reels" \
    >"$work/compare.log" 2>&1
}
# The wager counter of the game's picture is no longer as in $work/before-bet.png.
stake_drawn() {
  game_pictures
  ! "$compare" "$work/pictures/surface.png" "$work/before-bet.png" --only "$place_wager" >/dev/null 2>&1
}

# A window over the reels for 0.3 s.
pass_over_machine() {
  "$pass_over" $((X + WIDTH / 20)) $((Y + HEIGHT / 8)) $((WIDTH * 4 / 5)) $((HEIGHT / 2)) 300 || fail "pass_over failed"
}

# Slot Only (Options, fifth item), so that no question follows; Spin Speed (fourth) > Slow (fourth).
choose_item Options "Game Mode" "Slot Only"
choose_item --slot-only Options "Spin Speed" Slow

# The banner starts to scroll after 1.5 s.
first_strip=$(strip)
wait_for 10 strip_moved "$first_strip" || fail "the banner did not scroll"
for tick in 1 2 3; do
  shown_as_drawn "banner, sample $tick"
  sampled=$(strip)
  wait_for 5 strip_moved "$sampled" || fail "the banner stopped scrolling"
done
game_pictures
cp "$work/pictures/surface.png" "$work/before-bet.png"
xdotool key b
wait_for 5 stake_drawn || fail "the bet did not show on the wager counter"
grabbed_as_drawn "after the bet"

at_rest=$(reels)
before=$(spins_reported)
xdotool key Return
declare -A seen=()
samples=0
while ! report_after "$before"; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the spin"
  seen[$(reels)]=1
  line_is_red || fail "the pay line over the turning reels is not red: $("$grab" "$screen" --pixels "${line_points[@]}")"
  report_after "$before" || { shown_as_drawn "spin, sample $samples" && samples=$((samples + 1)); }
  [[ ${#seen[@]} -lt 200 ]] || break
  sleep 0.1
done
wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
unset "seen[$at_rest]"
[[ ${#seen[@]} -ge 5 ]] || fail "the reels showed only ${#seen[@]} new pictures while turning"
[[ $samples -ge 5 ]] || fail "only $samples pictures were compared during the spin"

# The spin's last sounds and draws are done once the game waits for input again.
wait_for 5 game_idle || fail "the game did not settle after the spin"
grabbed_as_drawn "after the spin"
"$grab" "$screen" "$work/last-frame.png" || fail "cannot grab the window"
pass_over_machine
# Once the covering window has gone the game repaints what it uncovered.
wait_for 2 reels_as_last_frame ||
  fail "after a window passed over them, the reels no longer show the last frame: $(cat "$work/compare.log")"
grabbed_as_drawn "after a window passed over"
window_has_focus || fail "the window lost the keyboard focus"

xdotool windowminimize --sync "$window" || fail "cannot minimise the window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot restore the window"
wait_for 10 window_has_focus || fail "the restored window did not get the keyboard focus"
wait_for 2 grab_shows_drawn ||
  fail "after a minimise and restore: the window does not show what the game drew: $(cat "$work/compare.log")"

"$send_close" "$window" || fail "could not send the close request"
e2e_expect_exit
echo "PASS: spin frames at scale $scale"

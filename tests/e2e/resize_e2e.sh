#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window made larger and full screen, in an X server with a window manager:
#   resize_e2e.sh BRAINSPIN GRAB_WINDOW COMPARE_PICTURES PRESENT_PICTURE GAME_DIR
# At twice the machine's size, at an uneven size and full screen (F11), the window shows the game's
# own picture (the one it writes on request) scaled by the presenter, centred; a click at the
# scaled places of the Bet and Spin hot spots stakes and spins. F11 and Escape leave full screen.
set -uo pipefail
program=${1:?program}
grab=${2:?grab_window}
compare=${3:?compare_pictures}
present=${4:?present_picture}
game_source=${5:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin 1600x1280x24
e2e_pictures
e2e_start_game
e2e_places
choose_item Options Banner Off
choose_item Options "Game Mode" "Slot Only"

# The screen is the window's largest child (the client area below the menu bar), a window of its own.
screen=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ {split($NF, g, /[x+]/); print g[1] * g[2], $1}' |
  sort -rn | awk 'NR == 1 {print $2}')
[[ -n $screen ]] || fail "no client area inside the window"
menu_h=$(xwininfo -id "$screen" | awk '/Relative upper-left Y:/{print $4}')
view_size() { xwininfo -id "$screen" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
full_screen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# The machine's ratio in a client area: as large as fits, a whole ratio where it fills at least 90 %
# of that and is no smaller than the machine itself.
ratio_for() {
  awk -v w="$1" -v h="$2" -v mw="$screen_width" -v mh="$screen_height" \
    'BEGIN {r = w / mw; if (h / mh < r) r = h / mh; n = int(r + 1e-9)
    if (n >= 1 && n >= 0.9 * r) r = n; printf "%.10g", r}'
}

# machine_shown: the window shows the game's own picture, presented at the ratio its size gives.
machine_shown() {
  local tolerance
  size=$(view_size)
  ratio=$(ratio_for "${size%x*}" "${size#*x}")
  tolerance=$(awk -v r="$ratio" 'BEGIN {print (r == int(r)) ? 0 : 2}')
  game_pictures
  "$present" "$work/pictures/machine.png" "$ratio" "$work/presented.png" || fail "cannot present the picture"
  "$compare" "$work/pictures/shown.png" "$work/presented.png" --tolerance "$tolerance" >"$work/compare.log" 2>&1
}
# shows_machine WHAT: so it does once the game has repainted for its new size.
shows_machine() {
  wait_for 2 machine_shown ||
    fail "$1 ($size, ratio $ratio): the window does not show the game's picture scaled: $(cat "$work/compare.log")"
  note "$1: $size at ratio $ratio, $(cat "$work/compare.log")"
}

# click_machine X Y: a click at the place of the machine's pixel (X, Y) at the window's ratio.
click_machine() {
  local size ratio
  size=$(view_size)
  ratio=$(ratio_for "${size%x*}" "${size#*x}")
  read -r cx cy < <(awk -v r="$ratio" -v w="${size%x*}" -v h="${size#*x}" -v x="$1" -v y="$2" \
    -v mw="$screen_width" -v mh="$screen_height" \
    'BEGIN {ox = int((w - mw * r) / 2 + 1e-9); oy = int((h - mh * r) / 2 + 1e-9)
            printf "%d %d\n", ox + (x + 0.5) * r, oy + (y + 0.5) * r}')
  xdotool mousemove --window "$screen" "$cx" "$cy" click 1
}

# click_middle AREA: a click in the middle of a place of the machine ("x,y,width,height").
click_middle() {
  local x y w h
  read -r x y w h <<<"${1//,/ }"
  click_machine $((x + w / 2)) $((y + h / 2))
}
# bet_and_spin: the Bet hot spot stakes (the wager counter changes), then the Spin one spins.
stake_drawn() {
  game_pictures
  ! "$compare" "$work/pictures/surface.png" "$work/before-bet.png" --only "$place_wager" >/dev/null 2>&1
}
bet_and_spin() {
  game_pictures
  cp "$work/pictures/surface.png" "$work/before-bet.png"
  click_middle "$place_bet_hot_spot"
  wait_for 5 stake_drawn || fail "$1: a click on the Bet hot spot staked nothing"
  local before
  before=$(spins_reported)
  click_middle "$place_spin_hot_spot"
  wait_for 30 report_after "$before" || fail "$1: a click on the Spin hot spot did not spin"
  no_message_box
}

shows_machine "at the machine's own size"
twice=$((2 * screen_width))x$((2 * screen_height))
xdotool windowsize "$window" $((2 * screen_width)) $((2 * screen_height + menu_h))
wait_for 5 eval '[[ $(view_size) == "$twice" ]]' || fail "the window did not grow to $twice: $(view_size)"
shows_machine "twice the size"
bet_and_spin "twice the size"

xdotool windowsize "$window" 1000 $((700 + menu_h))
wait_for 5 eval '[[ $(view_size) == 1000x700 ]]' || fail "the window did not take 1000x700: $(view_size)"
shows_machine "an uneven size"
bet_and_spin "an uneven size"

xdotool key F11
wait_for 5 full_screen || fail "F11 did not make the window full screen"
shows_machine "full screen"
bet_and_spin "full screen"
xdotool key F11
wait_for 5 eval '! full_screen' || fail "F11 did not leave full screen"
xdotool key F11
wait_for 5 full_screen || fail "F11 did not make the window full screen again"
xdotool key Escape
wait_for 5 eval '! full_screen' || fail "Escape did not leave full screen"
shows_machine "back from full screen"

xdotool key ctrl+q
e2e_expect_exit
echo "PASS: resized and full screen"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program in an X server with a window manager.
#   window_e2e.sh quit  BRAINSPIN SEND_CLOSE [GAME_DIR] - bet, spin, then File > Quit by the keyboard
#   window_e2e.sh close BRAINSPIN SEND_CLOSE [GAME_DIR] - bet, spin, close the window mid-spin
#   window_e2e.sh term|int BRAINSPIN SEND_CLOSE [GAME_DIR] - the same with SIGTERM or SIGINT
#   window_e2e.sh destroy BRAINSPIN SEND_CLOSE [GAME_DIR] - the X window destroyed mid-spin
# The game sets found in GAME_DIR (the build's game directory) are copied into a fresh directory.
# Passes when the window shows a 564 x 527 client area and the program ends with status 0.
set -uo pipefail
mode=${1:?mode}
program=${2:?program}
send_close=${3:?send_close}
game_source=${4:-}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
e2e_start_game
e2e_places

# The top-level window is exactly menu bar + client area; the client area is the screen's own
# child window, directly below the menu bar.
read -r top_w top_h < <(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
size=${screen_width}x$screen_height
child=$(xwininfo -id "$window" -children | awk -v size="$size" '$1 ~ /^0x/ && index($0, size "+0+")')
[[ -n $child ]] || fail "no $size client area inside the window: $(xwininfo -id "$window" -children)"
menu_h=$(sed -E "s/.*$size\+0\+([0-9]+).*/\1/" <<<"$child")
[[ $top_w -eq $screen_width && $top_h -eq $((screen_height + menu_h)) ]] || fail "window ${top_w}x${top_h}, menu bar $menu_h"

# The whole window, the window manager's frame included, is centred on the screen (to a pixel).
frame_centred() {
  local x y l r t b sw sh
  read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
  IFS=', ' read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  read -r sw sh < <(xdotool getdisplaygeometry)
  local dx=$(((x - l) * 2 + top_w + l + r - sw)) dy=$(((y - t) * 2 + top_h + t + b - sh))
  [[ ${dx#-} -le 2 && ${dy#-} -le 2 ]]
}
wait_for 5 frame_centred || fail "the framed window is not centred: $(xwininfo -id "$window" | grep Absolute) $(xprop -id "$window" _NET_FRAME_EXTENTS)"

# Slot Only, so that a win is paid at once without a question (Options > Game Mode > Slot Only),
# then borrow $1000 (Bank > Borrow > $1000), stake $1 with B and spin with Return. A menu opened by
# its mnemonic shows its first item highlighted, and so does a submenu opened with Right.
choose_item Options "Game Mode" "Slot Only"
choose_item Bank Borrow '$1000'
xdotool key b
before=$(spins_reported)
xdotool key Return
# The spin has begun (the game sleeps out its steps), with no message box.
wait_for 5 game_busy || fail "the spin did not start"
no_message_box
# The machine is busy: File is locked, so Alt+F opens nothing.
xdotool key alt+f
holds_for 0.3 windows_shown "$baseline" || fail "the File menu opened during the spin"
xdotool key Escape

case $mode in
  quit)
    wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
    no_message_box
    # File > Quit: Up from the top selects the last item.
    open_item File Quit
    ;;
  close)
    "$send_close" "$window" || fail "could not send the close request"
    ;;
  term) kill -TERM "$app_pid" ;;
  int) kill -INT "$app_pid" ;;
  destroy) xdotool windowclose "$window" ;;
  *) fail "unknown mode $mode" ;;
esac

e2e_expect_exit
echo "PASS: $mode"

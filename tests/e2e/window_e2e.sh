#!/usr/bin/env bash
# Drives the real program in a bare X server.
#   window_e2e.sh quit  BRAINSPIN SEND_CLOSE [GAME_DIR] - bet, spin, then File > Quit by the keyboard
#   window_e2e.sh close BRAINSPIN SEND_CLOSE [GAME_DIR] - bet, spin, close the window mid-spin
# The game sets found in GAME_DIR (the build's game directory) are copied into a fresh directory.
# Passes when the window shows a 564 x 527 client area and the program ends with status 0.
set -uo pipefail
mode=${1:?mode}
program=${2:?program}
send_close=${3:?send_close}
game_source=${4:-}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"
x_session_begin
fail() {
  echo "FAIL: $*" >&2
  for log in app.log xvfb.log; do
    [[ -s $work/$log ]] && { echo "--- $log" >&2; cat "$work/$log" >&2; }
  done
  exit 1
}

x_start "$work" || fail "Xvfb did not start"

mkdir "$work/game"
[[ -n $game_source && -d $game_source ]] && game_files "$game_source" "$work/game"
"$program" --dir "$work/game" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(game_window "$app_pid") || fail "no window titled 'Brainspin: ...' appeared"

# Without a window manager the top-level window is exactly menu bar + client area; the client
# area is the screen's own child window, directly below the menu bar.
read -r top_w top_h < <(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
child=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ && $0 ~ /564x527\+0\+/ {print $0}')
[[ -n $child ]] || fail "no 564x527 client area inside the window: $(xwininfo -id "$window" -children)"
menu_h=$(sed -E 's/.*564x527\+0\+([0-9]+).*/\1/' <<<"$child")
[[ $top_w -eq 564 && $top_h -eq $((527 + menu_h)) ]] || fail "window ${top_w}x${top_h}, menu bar $menu_h"

top_windows() { xwininfo -root -children | grep -c '^ *0x'; }
settle() { sleep "${1:-0.3}"; }
no_message_box() {
  for title in 'Wager Not Allowed' 'No Wager Placed' 'Invalid Wager'; do
    [[ -z $(xdotool search --onlyvisible --name "$title" 2>/dev/null) ]] || fail "message box '$title' appeared"
  done
}

xdotool windowfocus --sync "$window" || fail "cannot focus the window"
baseline=$(top_windows)
settle 1  # let the program finish its start (slower under the sanitizers)

# Waits until the number of top-level windows is $1 (menus and submenus are windows of their own).
wait_windows() {
  for _ in $(seq 100); do
    [[ $(top_windows) -eq $1 ]] && return 0
    sleep 0.05
  done
  return 1
}
# Choose a menu item by the keyboard: Alt+mnemonic, then the keys given, one at a time. Each key
# that opens a menu or submenu waits for it to show, so no key reaches a menu not yet open.
choose() {
  local key open=$baseline
  for key in "$@"; do
    xdotool key "$key"
    case $key in
      alt+* | Right)
        open=$((open + 1))
        wait_windows "$open" || fail "no menu opened at '$key' of: $*"
        settle 0.3  # the menu takes the keyboard once it is shown
        ;;
      *) settle 0.1 ;;
    esac
  done
  wait_windows "$baseline" || fail "the menu did not close after: $*"
}
# Slot Only, so that a win is paid at once without a question (Options > Game Mode > Slot Only),
# then borrow $1000 (Bank > Borrow > $1000), stake $1 with B and spin with Return. A menu opened by
# its mnemonic shows its first item highlighted, and so does a submenu opened with Right.
choose alt+o Down Down Down Down Right Return
choose alt+b Right Return
xdotool key b; settle 0.2
xdotool key Return; settle 0.5
no_message_box
# The machine is busy: File is locked, so Alt+F opens nothing.
xdotool key alt+f; settle
[[ $(top_windows) -eq $baseline ]] || fail "the File menu opened during the spin"

case $mode in
  quit)
    # A spin at the start speed lasts about three seconds; File opens again once it is over.
    opened=""
    for _ in $(seq 30); do
      sleep 0.5
      xdotool key alt+f; settle
      if [[ $(top_windows) -gt $baseline ]]; then opened=yes; break; fi
    done
    [[ -n $opened ]] || fail "the File menu did not open after the spin"
    no_message_box
    xdotool key Up; settle 0.2; xdotool key Return
    ;;
  close)
    "$send_close" "$window" || fail "could not send the close request"
    ;;
  *) fail "unknown mode $mode" ;;
esac

for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
wait "$app_pid"
status=$?
app_pid=""
[[ $status -eq 0 ]] || { cat "$work/app.log" >&2; fail "the program ended with status $status"; }
echo "PASS: $mode"

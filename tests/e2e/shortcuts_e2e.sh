#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The standard keys, pressed on a real keyboard (XTEST) in an X server with a window manager:
#   shortcuts_e2e.sh BRAINSPIN SEND_CLOSE GAME_DIR
# At rest Ctrl+S opens Save, Ctrl+O Load, F1 the manual (Escape closes it), F11 full screen, and a menu's mnemonic
# letter chooses its item (Alt+F, S is Save); while the reels turn none of them does anything, nor
# Ctrl+Q and Ctrl+W, which at rest end the game.
set -uo pipefail
program=${1:?program}
send_close=${2:?send_close}
game_source=${3:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
# The manual, for F1 to open.
mkdir -p "$work/game"
cp "$game_source/BRAINSPN.html" "$work/game/" || fail "no manual in $game_source"
e2e_start_game
full_screen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# opens KEYS TITLE [CLOSE_KEY]: the keys open the window titled TITLE, which is then closed again,
# by CLOSE_KEY where one is given, else as its title bar's close button would.
opens() {
  local keys=$1 title=$2 close_key=${3:-}
  # shellcheck disable=SC2086  # the keys are words
  xdotool key $keys
  wait_for 5 dialog_shown "$title" || fail "$keys did not open $title"
  if [[ -n $close_key ]]; then
    local shown
    shown=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)
    wait_for 5 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$shown" ]]' || fail "$title did not take the keyboard"
    xdotool key "$close_key"
  else
    "$send_close" "$(xdotool search --onlyvisible --name "^$title\$" | head -n1)" || fail "cannot close $title"
  fi
  wait_for 5 dialog_gone "$title" || fail "$title did not close"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  wait_for 5 window_has_focus || fail "the window did not get the focus back after $title"
}

opens ctrl+s "Save a Game"
opens ctrl+o "Load a Game"
opens F1 "Brainspin Manual" Escape
opens "alt+f s" "Save a Game"
opens "alt+f l" "Load a Game"
xdotool key F11
wait_for 5 full_screen || fail "F11 did not make the window full screen"
xdotool key F11
wait_for 5 eval '! full_screen' || fail "F11 did not leave full screen"

# A Slow spin in Slot Only mode, so that no question follows: every key in the middle of it is
# locked with the menus.
choose_item Options "Game Mode" "Slot Only"
choose_item --slot-only Options "Spin Speed" Slow
before=$(spins_reported)
xdotool key b Return
wait_for 5 game_busy || fail "the spin did not start"
# A key did nothing: no window, no full screen, the game still there.
did_nothing() { windows_shown "$baseline" && ! full_screen && kill -0 "$app_pid" 2>/dev/null; }
for key in ctrl+s ctrl+o F1 F11 ctrl+q ctrl+w; do
  xdotool key "$key"
  holds_for 0.3 did_nothing
  report_after "$before" && fail "the spin ended before every key was tried"
  windows_shown "$baseline" || fail "$key opened a window during the spin"
  full_screen && fail "$key made the window full screen during the spin"
  kill -0 "$app_pid" 2>/dev/null || fail "$key ended the game during the spin"
done
wait_for 30 report_after "$before" || fail "the spin did not end"
holds_for 0.5 windows_shown "$baseline" || fail "a key pressed during the spin opened a window after it"
kill -0 "$app_pid" 2>/dev/null || fail "a key pressed during the spin ended the game after it"

xdotool key ctrl+w
e2e_expect_exit
echo "PASS: standard keys"

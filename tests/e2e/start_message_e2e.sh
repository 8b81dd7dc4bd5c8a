#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A damaged bank listed first, at start-up, in an X server with a window manager:
#   start_message_e2e.sh BRAINSPIN SEND_CLOSE GAME_DIR
# One "Game Set Not Loaded" message opens centred over the game's window, and the game plays on
# the first set that loads.
set -uo pipefail
program=${1:?program}
send_close=${2:?send_close}
game_source=${3:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
mkdir -p "$work/game"
printf 'Aardvark, a bank cut short' >"$work/game/AARDVAR.QBK"
e2e_launch_game

title='Game Set Not Loaded'
wait_for 10 dialog_shown "$title" || fail "no '$title' message at start-up"
[[ $(xdotool search --onlyvisible --name "^$title\$" | wc -l) -eq 1 ]] || fail "more than one '$title' message"
box=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)

# Centre of a window in root coordinates.
centre() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
                           /Width:/{w=$2} /Height:/{h=$2} END{print int(x + w / 2), int(y + h / 2)}'
}
read -r wx wy < <(centre "$window")
read -r bx by < <(centre "$box")
dx=$((bx - wx)) dy=$((by - wy))
[[ ${dx#-} -le 30 && ${dy#-} -le 30 ]] || fail "the message is centred at $bx,$by, the window at $wx,$wy"

xdotool key Return
wait_for 5 dialog_gone "$title" || fail "the message did not close"
[[ $(xdotool getwindowname "$window") != "Brainspin: <empty>" ]] || fail "the game started without a set"
note "playing: $(xdotool getwindowname "$window")"

"$send_close" "$window" || fail "could not send the close request"
e2e_expect_exit
echo "PASS: start-up message"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak: the real program plays for MINUTES (default 10) in a bare X server with sound (SDL's
# dummy driver): Slot Only at Very Fast, Return pressed again and again, so it spins without pause.
# Prints the resident memory after the first minute and at the end, and their difference.
# Goal: less than 1 MB apart.
#   bench/soak.sh [BUILD_DIR] [MINUTES]      (default build/release, 10)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
minutes=${2:-10}
program=$build/game/brainspin
menu_keys_tool=$build/bin/menu_keys
[[ -x $program ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

source "$root/scripts/x_session.sh"
x_session_begin
die() {
  echo "soak: $*" >&2
  exit 1
}
x_start "$work" || die "Xvfb did not start"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
export QT_LOGGING_RULES="brainspin.timing.info=true"
game_files "$build/game" "$work/game"
"$program" --dir "$work/game" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(game_window "$app_pid") || die "the game's window did not appear"
xdotool windowfocus --sync "$window"
xev -root -event property >/dev/null 2>&1 &  # keeps the X server from resetting between calls
menu_item Options "Game Mode" "Slot Only"
menu_item --slot-only Options "Spin Speed" "Very Fast"
xdotool key b
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"; }
start=$SECONDS
first=""
while ((SECONDS - start < minutes * 60)); do
  kill -0 "$app_pid" 2>/dev/null || die "the program ended: $(tail -5 "$work/app.log")"
  xdotool key Return
  sleep 0.2
  if [[ -z $first ]] && ((SECONDS - start >= 60)); then first=$(rss); fi
done
last=$(rss)
spins=$(grep -c '^brainspin.timing: spin' "$work/app.log" || true)
echo "soak: $spins spins in $minutes min; resident memory after minute 1: $first kB, at the end: $last kB," \
  "difference $((last - first)) kB (goal < 1024)"

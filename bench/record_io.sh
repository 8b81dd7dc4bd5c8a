#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Disk traffic of the set's record file under Auto Play at Very Fast: the program plays for
# SECONDS (default 60) in a bare X server, Slot Only, sound off, and the script reads the
# process's I/O counters before and after. The record (a few hundred bytes) is replaced at most
# every 30 s of play, flushed to the disk each time.
# Prints the spins played and the bytes the program caused to be written to storage (write_bytes;
# its other writes go to the X server and the sound device).
#   bench/record_io.sh [BUILD_DIR] [SECONDS]      (default build/release, 60 s)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
seconds=${2:-60}
program=$build/game/brainspin
menu_keys_tool=$build/bin/menu_keys
[[ -x $program ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

source "$root/scripts/x_session.sh"
x_session_begin
x_start "$work" || { echo "record_io: Xvfb did not start" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
game_files "$build/game" "$work/game"
"$program" --dir "$work/game" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(game_window "$app_pid") || { echo "record_io: no window" >&2; exit 1; }
xdotool windowfocus --sync "$window"
menu_item Options "Game Mode" "Slot Only"
menu_item --slot-only Options Sound Off
menu_item --slot-only Options "Spin Speed" "Very Fast"
menu_keys b
counter() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$app_pid/io"; }
spins() { cat "$work"/game/*.record 2>/dev/null | awk '$1 == "spins" {n += $2} END {print n + 0}'; }
menu_item "Auto Play" "Auto Spin"
xdotool key Return
sleep 2
spins0=$(spins)
disk0=$(counter write_bytes)
# Auto Play stops at a win; Return starts it again (during a spin the key does nothing).
end=$((SECONDS + seconds))
while [[ $SECONDS -lt $end ]]; do
  xdotool key Return
  sleep 1
done
spins1=$(spins)
disk1=$(counter write_bytes)
kill "$app_pid" 2>/dev/null || true
n=$((spins1 - spins0))
(( n > 0 )) || { echo "record_io: no spins were played" >&2; exit 1; }
awk -v n="$n" -v s="$seconds" -v d=$((disk1 - disk0)) 'BEGIN {
  printf "%d spins in %d s, the record replaced every 30 s; reached storage: %d bytes (%.0f a second)\n", n, s, d, d / s }'

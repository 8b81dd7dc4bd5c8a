#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Banner benchmark: the real program idle in a bare X server with the banner scrolling (its first
# tick comes 1.5 s after start, then one every 80 ms). Over SECONDS of wall time it reads the
# process's CPU time (utime + stime of /proc/PID/stat, in clock ticks) and prints CPU / wall.
# Goal: <= 0.5 % of one core. Then the same with the banner switched off: goal <= 0.05 %.
# SDL_AUDIODRIVER defaults to dummy (an open sound device, as on a player's machine); set it empty
# to run without any sound device.
#   bench/banner_cpu.sh [BUILD_DIR] [SECONDS]      (default build/release, 10 s)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
seconds=${2:-10}
program=$build/game/brainspin
menu_keys_tool=$build/bin/menu_keys
[[ -x $program ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

source "$root/scripts/x_session.sh"
x_session_begin
die() {
  echo "banner_cpu: $*" >&2
  exit 1
}
x_start "$work" || die "Xvfb did not start"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
[[ -n $SDL_AUDIODRIVER ]] || unset SDL_AUDIODRIVER
game_files "$build/game" "$work/game"
"$program" --dir "$work/game" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(game_window "$app_pid") || die "the game's window did not appear"
sleep 2  # past the first tick (1.5 s): the banner scrolls from here on

tick=$(getconf CLK_TCK)
# utime + stime: fields 14 and 15 of /proc/PID/stat, counted after the ")" closing the name.
cpu_ticks() { sed 's/.*) //' "/proc/$app_pid/stat" | awk '{print $12 + $13}'; }
# The same from the scheduler, in nanoseconds, summed over the threads (a finer clock).
cpu_ns() { cat /proc/"$app_pid"/task/*/schedstat 2>/dev/null | awk '{s += $1} END{printf "%.0f\n", s}'; }
now_ns() { date +%s%N; }

# One measurement over the span: "WALL_NS TICKS SCHED_NS".
measure() {
  local t0 c0 n0 t1 c1 n1
  t0=$(now_ns)
  c0=$(cpu_ticks)
  n0=$(cpu_ns)
  sleep "$seconds"
  c1=$(cpu_ticks)
  n1=$(cpu_ns)
  t1=$(now_ns)
  kill -0 "$app_pid" 2>/dev/null || die "the program ended during the measurement"
  echo "$((t1 - t0)) $((c1 - c0)) $((n1 - n0))"
}
read -r wall_on ticks_on ns_on < <(measure)
# For comparison the same program idle with the banner off (Options > Banner > Off, by the
# keyboard): what the scrolling itself costs.
xdotool windowfocus --sync "$window"
menu_item Options Banner Off
sleep 1
read -r wall_off ticks_off ns_off < <(measure)

# The verdicts go by the scheduler's time, summed over the threads: clock ticks are too coarse
# for a tenth of a per cent.
awk -v c="$ticks_on" -v tick="$tick" -v n="$ns_on" -v wall="$wall_on" \
  -v c0="$ticks_off" -v n0="$ns_off" -v wall0="$wall_off" 'BEGIN {
  on = n / wall * 100
  off = n0 / wall0 * 100
  printf "banner scrolling, idle for %.2f s: scheduler time of its threads %.1f ms = %.3f %% of one core (goal <= 0.5 %%): %s\n",
    wall / 1e9, n / 1e6, on, (on <= 0.5 ? "PASS" : "MISS")
  printf "  clock ticks: %d of 1/%d s = %.3f %%\n", c, tick, c / tick / (wall / 1e9) * 100
  printf "banner off, idle for %.2f s: scheduler time %.1f ms = %.3f %% of one core (goal <= 0.05 %%): %s\n",
    wall0 / 1e9, n0 / 1e6, off, (off <= 0.05 ? "PASS" : "MISS")
  printf "  clock ticks: %d = %.3f %%\n", c0, c0 / tick / (wall0 / 1e9) * 100
  printf "the scrolling itself (on - off): %.3f %% of one core\n", on - off
}'

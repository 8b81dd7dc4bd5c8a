#!/usr/bin/env bash
# Start-up benchmark: time from starting the program to its main window being mapped, and the
# resident memory once it is up, in a bare X server, beside a bare Qt window with a menu bar
# (bench/bare_window.cpp) started in the same run, interleaved. Goals: the game's warm median at
# most 1.4 times the bare window's, <= 40 MB.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (default build/dev, 11 runs; the first is the cold one)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/dev}
runs=${2:-11}
program=$build/game/brainspin
probe=$build/bin/startup_probe
[[ -x $program && -x $probe ]] || { echo "build first: scripts/build.sh dev" >&2; exit 1; }

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
mkdir "$work/game"

bare=$build/bin/bare_window
# One run of PROGRAM: "MAPPED_MS RSS_KB".
probe_run() {
  local prefix=$1 line t r
  shift
  line=$("$probe" "$prefix" 500 "$@" 2>"$work/probe.err")
  grep '^startup_probe:' "$work/probe.err" >&2 || true
  t=${line#mapped_ms=}; t=${t%% *}
  r=${line#*rss_kb=}
  echo "$t $r"
}
# An idle client keeps the X server from resetting between runs.
xev -root -event property >/dev/null 2>&1 &
trap 'kill $! $xvfb 2>/dev/null; rm -rf "$work"' EXIT

times=()
rss=()
bare_times=()
bare_rss=()
for i in $(seq "$runs"); do
  read -r t r < <(probe_run 'Brainspin: ' "$program" --dir "$work/game")
  line="run $i: game mapped after $t ms, resident $((r / 1024)) MB"
  if [[ -x $bare ]]; then
    read -r bt br < <(probe_run 'Bare: ' "$bare")
    line+="; bare window $bt ms, $((br / 1024)) MB"
  fi
  echo "$line"
  if [[ $i -gt 1 ]]; then
    times+=("$t"); rss+=("$r")
    [[ -x $bare ]] && { bare_times+=("$bt"); bare_rss+=("$br"); }
  fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }
t_med=$(median "${times[@]}")
r_med=$(median "${rss[@]}")
echo "warm median: window mapped after $t_med ms"
echo "resident memory after start: $((r_med / 1024)) MB ($r_med kB; goal <= 40 MB)"
if [[ ${#bare_times[@]} -gt 0 ]]; then
  b_med=$(median "${bare_times[@]}")
  br_med=$(median "${bare_rss[@]}")
  echo "bare Qt window: mapped after $b_med ms, resident $((br_med / 1024)) MB"
  awk -v g="$t_med" -v b="$b_med" 'BEGIN{printf "start-up ratio game / bare window: %.2f (goal <= 1.4)\n", g / b}'
fi

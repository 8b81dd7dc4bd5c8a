#!/usr/bin/env bash
# Start-up benchmark: time from starting the program to its main window being mapped, and the
# resident memory once it is up, in a bare X server. Goals: warm median <= 120 ms, <= 40 MB.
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

times=()
rss=()
for i in $(seq "$runs"); do
  line=$("$probe" 'Brainspin: ' 500 "$program" --dir "$work/game" 2>"$work/probe.err")
  if grep -q '^startup_probe:' "$work/probe.err"; then
    grep '^startup_probe:' "$work/probe.err" | sed "s/^/run $i: /"
  fi
  t=${line#mapped_ms=}; t=${t%% *}
  r=${line#*rss_kb=}
  echo "run $i: mapped after $t ms, resident $((r / 1024)) MB"
  if [[ $i -gt 1 ]]; then times+=("$t"); rss+=("$r"); fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }
t_med=$(median "${times[@]}")
r_med=$(median "${rss[@]}")
echo "warm median: window mapped after $t_med ms (goal <= 120 ms)"
echo "resident memory after start: $((r_med / 1024)) MB ($r_med kB; goal <= 40 MB)"

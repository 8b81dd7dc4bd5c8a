#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the real program started on its bundled game sets in a bare X server and on
# weston's headless Wayland compositor, each beside a bare Qt window with a menu bar
# (bench/bare_window.cpp) started in the same run, the two interleaved. On Wayland a window counts
# as mapped when its surface commits its first buffer. Per start: the time until the window is mapped, the CPU time used by then, and 2 s
# after the map the resident and private (anonymous) memory and the number of threads. SDL's
# audio driver is dummy, as a player's machine has a sound device. The first, cold run is left out
# of the medians.
# Goals: mapped after at most 1.4 times the bare window's time, <= 40 MiB resident, <= 6 MiB
# private, no threads the game does not need.
#   bench/startup.sh [BUILD_DIR] [RUNS] [PLATFORMS]   (default build/release, 11 runs, "xcb wayland")
# Both programs start in the caller's locale: LANG=de_DE.UTF-8 bench/startup.sh measures the game
# with its German translations and Qt's loaded.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-11}
platforms=${3:-xcb wayland}
program=$build/game/brainspin
probe=$build/bin/startup_probe
bare=$build/bin/bare_window
[[ -x $program && -x $probe && -x $bare ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

source "$root/scripts/x_session.sh"
source "$root/scripts/wayland_session.sh"
export SDL_AUDIODRIVER=dummy
# The figures are read and printed with a decimal point whatever the language.
export LC_NUMERIC=C

# One start: "MAPPED_MS CPU_MS RSS_KB ANON_KB THREADS".
probe_run() {
  local prefix=$1 line
  shift
  line=$("$probe" "$prefix" 2000 "$@" 2>"$work/probe.err")
  grep '^startup_probe:' "$work/probe.err" >&2 || true
  echo "$line" | sed 's/[a-z_]*=//g'
}

measure() {
  local platform=$1
  x_session_begin
  if [[ $platform == xcb ]]; then
    x_start "$work" || { echo "startup: Xvfb did not start" >&2; exit 1; }
    # An idle client keeps the X server from resetting between runs.
    xev -root -event property >/dev/null 2>&1 &
    idle_client=$!
  else
    wl_desktop "$work" || { echo "startup: weston did not start" >&2; exit 1; }
  fi
  game_files "$build/game" "$work/game"
  echo "== $platform"
  : >"$work/game.txt"
  : >"$work/bare.txt"
  for i in $(seq "$runs"); do
    read -r gt gc gr ga gn < <(probe_run 'Brainspin: ' "$program" --dir "$work/game")
    read -r bt bc br ba bn < <(probe_run 'Bare: ' "$bare")
    note=""
    [[ $i -eq 1 ]] && note=" (cold, left out)"
    printf 'run %2d%s: game %6.1f ms (CPU %5.1f ms), bare window %6.1f ms (CPU %5.1f ms)\n' \
      "$i" "$note" "$gt" "$gc" "$bt" "$bc"
    if [[ $i -gt 1 ]]; then
      echo "$gt $gc $gr $ga $gn" >>"$work/game.txt"
      echo "$bt $bc $br $ba $bn" >>"$work/bare.txt"
    fi
  done

  # The median of column COLUMN of FILE.
  median() { awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
  pair_ratio_median() {
    paste -d' ' "$work/game.txt" "$work/bare.txt" | awk '{print $1 / $6}' | sort -g |
      awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'
  }
  verdict() { awk -v v="$1" -v goal="$2" 'BEGIN{print (v <= goal) ? "PASS" : "MISS"}'; }

  g_time=$(median "$work/game.txt" 1)
  b_time=$(median "$work/bare.txt" 1)
  g_cpu=$(median "$work/game.txt" 2)
  b_cpu=$(median "$work/bare.txt" 2)
  g_rss=$(median "$work/game.txt" 3)
  b_rss=$(median "$work/bare.txt" 3)
  g_anon=$(median "$work/game.txt" 4)
  b_anon=$(median "$work/bare.txt" 4)
  g_threads=$(median "$work/game.txt" 5)
  b_threads=$(median "$work/bare.txt" 5)
  ratio=$(awk -v g="$g_time" -v b="$b_time" 'BEGIN{printf "%.2f", g / b}')
  pairs=$(pair_ratio_median)
  mib() { awk -v k="$1" 'BEGIN{printf "%.1f", k / 1024}'; }

  echo "medians of $((runs - 1)) warm runs, the game beside a bare Qt window with a menu bar:"
  printf '  mapped after       game %6.1f ms   bare %6.1f ms   ratio %.2f (goal <= 1.4) %s\n' \
    "$g_time" "$b_time" "$ratio" "$(verdict "$ratio" 1.4)"
  printf '  the runs'"'"' own ratios, median                         %.2f\n' "$pairs"
  printf '  CPU until mapped   game %6.1f ms   bare %6.1f ms   ratio %.2f\n' "$g_cpu" "$b_cpu" \
    "$(awk -v g="$g_cpu" -v b="$b_cpu" 'BEGIN{print g / b}')"
  printf '  resident, 2 s on   game %6s MiB  bare %6s MiB  (goal <= 40 MiB) %s\n' "$(mib "$g_rss")" "$(mib "$b_rss")" \
    "$(verdict "$(mib "$g_rss")" 40)"
  printf '  private (anon)     game %6s MiB  bare %6s MiB  (goal <= 6 MiB) %s\n' "$(mib "$g_anon")" "$(mib "$b_anon")" \
    "$(verdict "$(mib "$g_anon")" 6)"
  printf '  threads            game %6s      bare %6s\n' "$g_threads" "$b_threads"
  [[ $platform == xcb ]] && kill "$idle_client" 2>/dev/null
  x_session_end
  trap - EXIT
}

for platform in $platforms; do measure "$platform"; done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle probe: the real program at rest in a bare X server and on weston's headless Wayland
# compositor (there driven through its accessibility interface, which stays on), with SDL's dummy
# audio driver (a device to open, as on a player's machine). For each of its threads it counts the wake-ups (the
# scheduler's context switches) and the CPU time over SECONDS, first with the banner scrolling,
# then with the banner off, then once a bet's sound has played and the game has been quiet for a
# while. Last, first_sound_probe times how long a first sound waits for the output to open.
# Goals: banner on <= 0.5 % of one core, banner off <= 0.05 % with no thread waking but the
# window system's, the sound output closed again once quiet, a first sound delayed <= 20 ms.
#   bench/idle_probe.sh [BUILD_DIR] [SECONDS] [PLATFORMS]  (default build/release, 10 s, "xcb wayland")
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
seconds=${2:-10}
platforms=${3:-xcb wayland}
program=$build/game/brainspin
menu_keys_tool=$build/bin/menu_keys
[[ -x $program && -x $build/bin/first_sound_probe && -x $build/bin/bare_window ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

# The accessibility bus the Wayland run is driven through lives in a session bus of its own, its
# socket in a runtime directory of its own.
if [[ $platforms == *wayland* && -z ${BRAINSPIN_BENCH_BUS:-} ]]; then
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime BRAINSPIN_BENCH_BUS=1 dbus-run-session -- "$0" "$build" "$seconds" "$platforms" \
    2> >(grep -v -e 'fd limit' -e 'dbus-daemon' >&2)
  status=$?
  rm -rf "$runtime"
  exit $status
fi
source "$root/scripts/x_session.sh"
source "$root/scripts/wayland_session.sh"
atspi=$root/tests/e2e/atspi_client.py
die() {
  echo "idle_probe: $*" >&2
  exit 1
}
export SDL_AUDIODRIVER=dummy

# Per thread: "TID NAME SWITCHES CPU_NS".
snapshot() {
  local task name switches ns
  for task in /proc/"$app_pid"/task/*; do
    name=$(tr ' ' '_' <"$task/comm")
    switches=$(awk '/ctxt_switches/ {s += $2} END{print s}' "$task/status")
    ns=$(awk '{print $1}' "$task/schedstat")
    echo "${task##*/} $name $switches $ns"
  done 2>/dev/null
}
# One measurement over SECONDS: a line per thread, then the whole process's share of a core.
measure() {
  local title=$1 goal=$2 t0 t1
  snapshot >"$work/before"
  t0=$(date +%s%N)
  sleep "$seconds"
  t1=$(date +%s%N)
  snapshot >"$work/after"
  kill -0 "$app_pid" 2>/dev/null || die "the program ended during the measurement"
  echo "$title, $seconds s:"
  awk -v wall="$((t1 - t0))" -v goal="$goal" '
    FNR == NR { sw[$1] = $3; ns[$1] = $4; next }
    { d = $3 - sw[$1]; c = $4 - ns[$1]; total += c
      printf "  thread %-16s %7.1f wake-ups/s  %7.3f %% of one core%s\n", $2, d / (wall / 1e9), c / wall * 100,
        ($1 in sw) ? "" : "  (started during the measurement)" }
    END { share = total / wall * 100
      printf "  all threads: %.3f %% of one core (goal <= %s %%): %s\n", share, goal, (share <= goal) ? "PASS" : "MISS" }
  ' "$work/before" "$work/after"
}

# Options > Banner > Off and a bet, by the keyboard on X and through the accessibility interface on
# Wayland.
banner_off() {
  if [[ $1 == xcb ]]; then
    xdotool windowfocus --sync "$window"
    menu_item Options Banner Off
  else
    "$atspi" menu Options Banner Off || die "no Options > Banner > Off"
  fi
}
bet() { if [[ $1 == xcb ]]; then xdotool key b; else "$atspi" press Bet; fi; }

measure_platform() {
  local platform=$1
  x_session_begin
  if [[ $platform == xcb ]]; then
    x_start "$work" || die "Xvfb did not start"
  else
    wl_desktop "$work" || die "weston did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  fi
  game_files "$build/game" "$work/game"
  "$program" --dir "$work/game" >"$work/app.log" 2>&1 &
  app_pid=$!
  if [[ $platform == xcb ]]; then
    window=$(game_window "$app_pid") || die "the game's window did not appear"
  else
    "$atspi" wait || die "the game's window did not appear on the accessibility bus"
  fi
  sleep 2 # past the banner's first tick (1.5 s): it scrolls from here on
  echo "== $platform"
  measure "banner scrolling" 0.5
  banner_off "$platform"
  sleep 1
  measure "banner off" 0.05

  # A bet sounds the coin: the output opens, plays and, once quiet, closes; then nothing wakes again.
  local threads_before threads_playing threads_after
  threads_before=$(ls /proc/"$app_pid"/task | wc -l)
  bet "$platform"
  sleep 0.3
  threads_playing=$(ls /proc/"$app_pid"/task | wc -l)
  sleep 4
  threads_after=$(ls /proc/"$app_pid"/task | wc -l)
  echo "threads: $threads_before at rest, $threads_playing while the bet's sound plays, $threads_after once quiet" \
    "($([[ $threads_after -le $threads_before ]] && echo PASS || echo MISS): the sound output closed again)"
  measure "after a bet, quiet again" 0.05

  # The floor on this platform: a bare Qt window repainting a strip of the banner's size as often.
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  "$build/bin/bare_window" --strip >/dev/null 2>&1 &
  app_pid=$!
  sleep 2
  measure "a bare Qt window repainting a strip of the banner's size every 80 ms (for comparison)" 0.5
  x_session_end
  trap - EXIT
}

for platform in $platforms; do measure_platform "$platform"; done

read -r first again < <("$build/bin/first_sound_probe" "$build/game/brnspin7.wav" | sed 's/[a-z_]*=//g')
awk -v f="$first" -v a="$again" 'BEGIN {
  printf "first sound of a bet waits %.2f ms for the output (SDL loaded, started and opened), %.2f ms once it has\n", f, a
  printf "  closed for quiet (goal <= 20 ms): %s\n", (f <= 20 && a <= 20) ? "PASS" : "MISS"
}'

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Spin benchmark: real spins of the real program at each of the four speeds, on X (Xvfb, keys sent
# through XTEST) and on native Wayland (weston's headless compositor, the game driven through its
# accessibility interface, as no keys can be faked there), one after the other in one run. For
# every spin the program's timing report (category brainspin.timing) gives its wall time and the
# process's CPU time during it; the X server's or the compositor's CPU time over the same spins is
# read from /proc. Slot Only (wins are paid at once, no question) and Sound Off (the losing and
# row sounds would otherwise add their own length), Auto Play off.
# Per platform and speed it prints the spin's duration divided by the animation's least length,
# 102 x (frameDelay + 1) ms (goal <= 1.02), the game's CPU time / wall time (goal <= 0.04) and the
# display server's beside it; then, for comparison, the same of a bare Qt window repainting three
# reel windows at a Very Fast spin's pace, the least such frames cost through Qt there.
#   bench/spin_timing.sh [BUILD_DIR] [SPINS] [PLATFORMS]
#       (default build/release, 5 spins per speed, "xcb wayland")
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
spins=${2:-5}
platforms=${3:-xcb wayland}
program=$build/game/brainspin
menu_keys_tool=$build/bin/menu_keys
[[ -x $program && -x $build/bin/bare_window ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }
# The accessibility bus the Wayland run is driven through lives in a session bus of its own, its
# socket in a runtime directory of its own.
if [[ $platforms == *wayland* && -z ${BRAINSPIN_BENCH_BUS:-} ]]; then
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime BRAINSPIN_BENCH_BUS=1 dbus-run-session -- "$0" "$build" "$spins" "$platforms" \
    2> >(grep -v -e 'fd limit' -e 'dbus-daemon' >&2)
  status=$?
  rm -rf "$runtime"
  exit $status
fi

source "$root/scripts/x_session.sh"
source "$root/scripts/wayland_session.sh"
atspi=$root/tests/e2e/atspi_client.py
die() {
  echo "spin_timing: $*" >&2
  [[ -s $work/app.log ]] && { echo "--- program log" >&2; cat "$work/app.log" >&2; }
  exit 1
}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
export QT_LOGGING_RULES="brainspin.timing.info=true"

reports() { grep -c '^brainspin\.timing: spin ' "$work/app.log" || true; }
wait_report() {
  local before=$1 end=$((SECONDS + 60))
  while [[ $(reports) -le $before ]]; do
    [[ $SECONDS -lt $end ]] || die "no spin report within 60 s"
    kill -0 "$app_pid" 2>/dev/null || die "the program ended"
    sleep 0.05
  done
}
# CPU time of a process in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The platform's ways to choose a menu item, to bet and to spin.
x_slot_only() { menu_item Options "Game Mode" "Slot Only"; }
x_sound_off() { menu_item --slot-only Options Sound Off; }
x_speed() {
  local names=("Very Fast" Fast Medium Slow)
  menu_item --slot-only Options "Spin Speed" "${names[$1]}"
}
x_bet() { menu_keys b; }
x_spin() { xdotool key Return; }
wl_slot_only() { "$atspi" menu Options "Game Mode" "Slot Only"; }
wl_sound_off() { "$atspi" menu Options Sound Off; }
wl_speed() {
  local names=("Very Fast" Fast Medium Slow)
  "$atspi" menu Options "Spin Speed" "${names[$1]}"
}
wl_bet() { "$atspi" press Bet; }
wl_spin() { "$atspi" press Spin; }

names=("Very Fast" "Fast" "Medium" "Slow")
delays=(10 25 40 60)
hz=$(getconf CLK_TCK)

measure() {
  local platform=$1 drive server i
  x_session_begin
  if [[ $platform == xcb ]]; then
    x_start "$work" || die "Xvfb did not start"
    drive=x
    server=$x_pid
  else
    wl_desktop "$work" || die "weston did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    drive=wl
    server=$wl_pid
  fi
  game_files "$build/game" "$work/game"
  "$program" --dir "$work/game" >"$work/app.log" 2>&1 &
  app_pid=$!
  if [[ $drive == x ]]; then
    window=$(game_window "$app_pid") || die "the game's window did not appear"
    xdotool windowfocus --sync "$window"
  else
    "$atspi" wait || die "the game's window did not appear on the accessibility bus"
  fi
  "${drive}_slot_only"
  "${drive}_sound_off"
  "${drive}_bet" # stake $1; later spins re-stake it
  for i in 0 1 2 3; do
    "${drive}_speed" "$i"
    local least=$((102 * (delays[i] + 1))) walls=() cpus=() flashes=0 before ms cpu s0 s1 served=0
    while [[ ${#walls[@]} -lt $spins ]]; do
      before=$(reports)
      s0=$(ticks "$server")
      "${drive}_spin"
      wait_report "$before"
      s1=$(ticks "$server")
      read -r ms cpu < <(grep '^brainspin\.timing: spin ' "$work/app.log" | tail -n1 | awk '{print $3, $6}')
      sleep 0.2
      ((ms >= least)) || die "a spin at ${names[i]} took $ms ms, less than $least: was the spin refused or the speed not chosen?"
      # The top prize and a full collection flash the lamp for 60 x 46 ms: not the animation's time.
      if ((ms > least + 2000)); then
        flashes=$((flashes + 1))
        continue
      fi
      walls+=("$ms")
      cpus+=("$cpu")
      served=$((served + s1 - s0))
    done
    printf '%s\n' "${walls[@]}" >"$work/walls"
    printf '%s\n' "${cpus[@]}" >"$work/cpus"
    paste "$work/walls" "$work/cpus" | awk -v least="$least" -v name="${names[i]}" -v delay="${delays[i]}" \
      -v flashes="$flashes" -v platform="$platform" -v served="$served" -v hz="$hz" '
      { wall += $1; cpu += $2; r = $1 / least; if (r > max) max = r; n++ }
      END {
        mean = wall / n / least; share = cpu / wall
        printf "%-8s %-10s %5d %6d %10d %10.1f %10.4f %10.4f %6s %10.4f %6s %12.4f\n", platform, name, delay, n, least,
          wall / n, mean, max, (mean <= 1.02 ? "PASS" : "MISS"), share, (share <= 0.04 ? "PASS" : "MISS"),
          served * 1000 / hz / wall
        if (flashes > 0) printf "%-19s (%d spin(s) with the lamp flash left out)\n", "", flashes
      }'
  done

  # The floor on this platform: a bare Qt window repainting three reel windows as often.
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  "$build/bin/bare_window" --reels >/dev/null 2>&1 &
  app_pid=$!
  sleep 1
  local g0 g1 v0 v1 t0 t1
  g0=$(ticks "$app_pid") v0=$(ticks "$server") t0=$(date +%s%N)
  sleep 5
  g1=$(ticks "$app_pid") v1=$(ticks "$server") t1=$(date +%s%N)
  awk -v g=$((g1 - g0)) -v v=$((v1 - v0)) -v wall=$((t1 - t0)) -v hz="$hz" -v platform="$platform" 'BEGIN {
    printf "%-8s a bare Qt window repainting three reel windows every 11 ms: cpu/wall %.4f, server/wall %.4f\n",
      platform, g / hz / (wall / 1e9), v / hz / (wall / 1e9) }'
  x_session_end
  trap - EXIT
}

printf '%-8s %-10s %5s %6s %10s %10s %10s %10s %6s %10s %6s %12s\n' platform speed delay spins "least ms" \
  "mean ms" "mean ratio" "max ratio" ratio "cpu/wall" cpu "server/wall"
for platform in $platforms; do measure "$platform"; done
echo "ratio: mean spin duration / (102 x (frameDelay + 1)) ms, goal <= 1.02; cpu: the game's CPU / wall during spins,"
echo "goal <= 0.04; server: the X server's or the compositor's CPU / wall during the same spins"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wayland goals, stated against a bare Qt window on the same compositor in the same run, since
# what a Qt 6.4 window costs differs from one compositor to the next: on each of weston, sway, KWin
# and mutter (each headless, on a compositor of its own), one after the other,
#   idle:   the game at rest with its banner scrolling, against a bare Qt window repainting a strip
#           of the banner's size as often (bare_window --strip): CPU / wall, goal <= 1.25 x the bare;
#   spins:  Very Fast spins of the game (Slot Only, Sound Off), against the bare window repainting
#           three reel windows at that pace (bare_window --reels): CPU / wall, goal <= 1.25 x;
#   memory: resident 2 s after the window shows, against the bare window at rest (bare_window):
#           goal <= the bare + 10 MiB.
# The two run side by side and are measured over the same seconds, so that the machine's load,
# which drifts, weighs on both alike, in a few rounds whose median ratio counts. On sway windows
# float, at their own size, as elsewhere.
# The game is driven through its accessibility interface (no keys can be faked on Wayland), with
# SDL's dummy audio driver.
#   bench/wayland_ratios.sh [BUILD_DIR] [COMPOSITORS] [SECONDS] [SPINS] [ROUNDS]
#       (default build/release, "weston sway kwin mutter", 10 s of idle and 10 spins a round,
#       3 rounds; the median ratio of the rounds counts)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
compositors=${2:-weston sway kwin mutter}
seconds=${3:-10}
spins=${4:-10}
rounds=${5:-3}
program=$build/game/brainspin
bare=$build/bin/bare_window
[[ -x $program && -x $bare ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }
# The accessibility bus (and the session bus KWin and mutter want) is a session bus of its own.
if [[ -z ${BRAINSPIN_BENCH_BUS:-} ]]; then
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime BRAINSPIN_BENCH_BUS=1 dbus-run-session -- "$0" "$build" "$compositors" "$seconds" "$spins" "$rounds" \
    2> >(grep -v -e 'fd limit' -e 'dbus-daemon' >&2)
  status=$?
  rm -rf "$runtime"
  exit $status
fi

source "$root/scripts/x_session.sh"
source "$root/scripts/wayland_session.sh"
atspi=$root/tests/e2e/atspi_client.py
die() {
  [[ -n ${bare_pid:-} ]] && kill "$bare_pid" 2>/dev/null
  echo "wayland_ratios: $*" >&2
  for log in app.log compositor.log weston.log; do
    [[ -s ${work:-/nonexistent}/$log ]] && { echo "--- $log" >&2; tail -n 20 "$work/$log" >&2; }
  done
  exit 1
}
export SDL_AUDIODRIVER=dummy QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_LOGGING_RULES="brainspin.timing.info=true"

# wait_socket PATH: until the compositor takes clients there.
wait_socket() {
  local _
  for _ in $(seq 200); do
    [[ -S $1 ]] && return 0
    kill -0 "$wl_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# Each compositor headless on a 1280 x 1024 output of its own; the clients find it by the absolute
# path in WAYLAND_DISPLAY, and their runtime directory is their own.
client_runtime() {
  mkdir -p -m 0700 "$work/client-runtime"
  export XDG_RUNTIME_DIR=$work/client-runtime QT_QPA_PLATFORM=wayland
  unset DISPLAY
}
start_weston() {
  wl_desktop "$work" || return 1
  local socket=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY
  client_runtime
  export WAYLAND_DISPLAY=$socket
}
# sway refuses to run as root: it runs as nobody, in a runtime directory of nobody's.
start_sway() {
  # nobody may pass through the work directory to its own, but not look into it.
  chmod o+x "$work"
  mkdir -m 0700 "$work/sway-runtime"
  chown nobody:nogroup "$work/sway-runtime"
  # Windows float, at their own size, as on the other desktops: tiled, the game's window would
  # fill the output and show the machine scaled up to it, the bare one stay as small as it is.
  printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\nfor_window [app_id=".*"] floating enable\n' \
    >"$work/sway.conf"
  chmod 0644 "$work/sway.conf"
  XDG_RUNTIME_DIR=$work/sway-runtime WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    setpriv --reuid=nobody --regid=nogroup --clear-groups sway -c "$work/sway.conf" >"$work/compositor.log" 2>&1 &
  wl_pid=$!
  wait_socket "$work/sway-runtime/wayland-1" || return 1
  client_runtime
  export WAYLAND_DISPLAY=$work/sway-runtime/wayland-1
}
# A plain copy of kwin_wayland: the installed one carries a file capability a sandbox may refuse.
start_kwin() {
  cp /usr/bin/kwin_wayland "$work/kwin_wayland"
  mkdir -p -m 0700 "$work/kwin-runtime"
  XDG_RUNTIME_DIR=$work/kwin-runtime "$work/kwin_wayland" --virtual --no-lockscreen --socket brainspin-kwin \
    --width 1280 --height 1024 >"$work/compositor.log" 2>&1 &
  wl_pid=$!
  wait_socket "$work/kwin-runtime/brainspin-kwin" || return 1
  client_runtime
  export WAYLAND_DISPLAY=$work/kwin-runtime/brainspin-kwin
}
start_mutter() {
  mkdir -p -m 0700 "$work/mutter-runtime"
  XDG_RUNTIME_DIR=$work/mutter-runtime mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 \
    --wayland-display brainspin-mutter >"$work/compositor.log" 2>&1 &
  wl_pid=$!
  wait_socket "$work/mutter-runtime/brainspin-mutter" || return 1
  client_runtime
  export WAYLAND_DISPLAY=$work/mutter-runtime/brainspin-mutter
}

# CPU time of a process's threads in nanoseconds (the scheduler's own count: an idle window uses a
# few clock ticks in ten seconds), and its resident memory in KiB.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d", ns}'; }
resident() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# bare MODE...: a bare window beside the game, its process id in bare_pid.
start_bare() {
  "$bare" "$@" >"$work/bare.log" 2>&1 &
  bare_pid=$!
  sleep 2
}
stop_bare() {
  kill "$bare_pid" 2>/dev/null
  wait "$bare_pid" 2>/dev/null || true
  bare_pid=""
}
# shares SECONDS: the game's and the bare window's CPU over the same SECONDS, as shares of the wall.
shares() {
  local g0 g1 b0 b1 t0 t1
  g0=$(cpu_ns "$app_pid") b0=$(cpu_ns "$bare_pid") t0=$(date +%s%N)
  sleep "$1"
  g1=$(cpu_ns "$app_pid") b1=$(cpu_ns "$bare_pid") t1=$(date +%s%N)
  kill -0 "$app_pid" 2>/dev/null && kill -0 "$bare_pid" 2>/dev/null || die "a measured program ended"
  awk -v g=$((g1 - g0)) -v b=$((b1 - b0)) -v w=$((t1 - t0)) 'BEGIN {printf "%.5f %.5f\n", g / w, b / w}'
}

reports() { grep -c '^brainspin\.timing: spin ' "$work/app.log" || true; }
# The spins are Very Fast, in Slot Only (no question), with Sound Off, re-staking $1.
prepare_spins() {
  "$atspi" menu Options "Game Mode" "Slot Only" || die "no Options > Game Mode > Slot Only"
  "$atspi" menu Options Sound Off || die "no Options > Sound > Off"
  "$atspi" menu Options "Spin Speed" "Very Fast" || die "no Options > Spin Speed > Very Fast"
  "$atspi" press Bet || die "no Bet button"
}
# spin_shares: SPINS spins of the game, its CPU / wall over them from its own timing reports, and
# the bare window's (repainting its reels all the while) over the same time.
spin_shares() {
  local i before end b0 b1 t0 t1 game
  b0=$(cpu_ns "$bare_pid") t0=$(date +%s%N)
  for i in $(seq "$spins"); do
    before=$(reports)
    "$atspi" press Spin || die "no Spin button"
    end=$((SECONDS + 30))
    while [[ $(reports) -le $before ]]; do
      [[ $SECONDS -lt $end ]] || die "no spin report within 30 s"
      sleep 0.05
    done
  done
  b1=$(cpu_ns "$bare_pid") t1=$(date +%s%N)
  # A full collection or the top prize flashes the lamp for seconds: left out, as not a spin's frames.
  game=$(grep '^brainspin\.timing: spin ' "$work/app.log" | tail -n "$spins" |
    awk '$3 < 2500 {wall += $3; cpu += $6} END {if (wall == 0) exit 1; printf "%.5f", cpu / wall}') || return 1
  awk -v g="$game" -v b=$((b1 - b0)) -v w=$((t1 - t0)) 'BEGIN {printf "%s %.5f\n", g, b / w}'
}

# Each measurement has the game and the bare window side by side on the compositor, measured over
# the same time, so that the machine's load, which drifts, weighs on both alike; ROUNDS of them,
# of which the median ratio counts.
measure() {
  local compositor=$1 game_rss bare_rss game_idle bare_idle game_spin bare_spin round
  x_session_begin
  "start_$compositor" || die "$compositor did not start"
  game_files "$build/game" "$work/game"
  "$program" --dir "$work/game" >"$work/app.log" 2>&1 &
  app_pid=$!
  "$atspi" wait || die "the game's window did not appear on the accessibility bus of $compositor"
  start_bare
  game_rss=$(resident "$app_pid")
  bare_rss=$(resident "$bare_pid")
  stop_bare
  prepare_spins
  : >"$work/rounds"
  for round in $(seq "$rounds"); do
    # The banner scrolls again a moment after the last spin.
    start_bare --strip
    read -r game_idle bare_idle < <(shares "$seconds")
    stop_bare
    start_bare --reels
    read -r game_spin bare_spin < <(spin_shares) || die "no spin of the game was measured"
    stop_bare
    echo "$game_idle $bare_idle $game_spin $bare_spin" >>"$work/rounds"
  done
  sort_median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)], v[1], v[NR]}'; }
  read -r idle idle_low idle_high < <(awk '{print $1 / $2}' "$work/rounds" | sort_median)
  read -r spin spin_low spin_high < <(awk '{print $3 / $4}' "$work/rounds" | sort_median)
  awk -v c="$compositor" -v ri="$idle" -v il="$idle_low" -v ih="$idle_high" -v rs="$spin" -v sl="$spin_low" \
    -v sh="$spin_high" -v br="$bare_rss" -v gr="$game_rss" 'BEGIN {
      dm = (gr - br) / 1024
      printf "%-7s idle %.2f (%.2f-%.2f) %s   spins %.2f (%.2f-%.2f) %s   resident %.1f - %.1f = %+.1f MiB %s\n",
        c, ri, il, ih, (ri <= 1.25 ? "PASS" : "MISS"), rs, sl, sh, (rs <= 1.25 ? "PASS" : "MISS"),
        gr / 1024, br / 1024, dm, (dm <= 10 ? "PASS" : "MISS") }'
  # A compositor may leave a file in its runtime directory that outlives its removal.
  x_session_end || true
  trap - EXIT
  wl_pid=""
}

echo "game / bare Qt window on the same compositor, median (lowest-highest) of $rounds rounds of $seconds s idle and"
echo "$spins spins; goals: idle and spins <= 1.25 x, resident <= bare + 10 MiB"
for compositor in $compositors; do measure "$compositor"; done

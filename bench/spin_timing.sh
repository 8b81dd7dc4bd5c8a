#!/usr/bin/env bash
# Spin benchmark: real spins of the real program in a bare X server, at each of the four speeds.
# For every spin the program's timing report (category brainspin.timing) gives its wall time and
# the process's CPU time during it. Slot Only (wins are paid at once, no question) and Sound Off
# (the losing and row sounds would otherwise add their own length), Auto Play off.
# Per speed it prints the spin's duration divided by the animation's least length,
# 102 x (frameDelay + 1) ms (goal <= 1.02), and CPU time / wall time (goal <= 0.04).
#   bench/spin_timing.sh [BUILD_DIR] [SPINS]      (default build/release, 5 spins per speed)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
spins=${2:-5}
program=$build/game/brainspin
[[ -x $program ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

source "$root/scripts/x_session.sh"
x_session_begin
die() {
  echo "spin_timing: $*" >&2
  [[ -s $work/app.log ]] && { echo "--- program log" >&2; cat "$work/app.log" >&2; }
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

reports() { grep -c '^brainspin\.timing: spin ' "$work/app.log" || true; }
wait_report() {
  local before=$1 end=$((SECONDS + 60))
  while [[ $(reports) -le $before ]]; do
    [[ $SECONDS -lt $end ]] || die "no spin report within 60 s"
    kill -0 "$app_pid" 2>/dev/null || die "the program ended"
    sleep 0.05
  done
}

# Options opens on its first item: Game Mode is the fifth, Sound the sixth, Spin Speed the fourth.
menu_keys alt+o Down Down Down Down Right Return       # Game Mode > Slot Only
menu_keys alt+o Down Down Down Down Down Right Down Return  # Sound > Off
menu_keys b                                            # stake $1; later Returns re-stake it

names=("Very Fast" "Fast" "Medium" "Slow")
delays=(10 25 40 60)
printf '%-10s %5s %6s %10s %10s %10s %10s %8s %10s %8s\n' speed delay spins "least ms" "mean ms" \
  "mean ratio" "max ratio" "ratio" "cpu/wall" "cpu"
for i in 0 1 2 3; do
  down=()
  for _ in $(seq "$i"); do down+=(Down); done
  menu_keys alt+o Down Down Down Right "${down[@]}" Return
  least=$((102 * (delays[i] + 1)))
  walls=()
  cpus=()
  flashes=0
  while [[ ${#walls[@]} -lt $spins ]]; do
    before=$(reports)
    xdotool key Return
    wait_report "$before"
    read -r ms cpu < <(grep '^brainspin\.timing: spin ' "$work/app.log" | tail -n1 | awk '{print $3, $6}')
    sleep 0.2
    (( ms >= least )) || die "a spin at ${names[i]} took $ms ms, less than $least: was the spin refused or the speed not chosen?"
    # The top prize and a full collection flash the lamp for 60 x 46 ms: not the animation's time.
    if (( ms > least + 2000 )); then
      flashes=$((flashes + 1))
      continue
    fi
    walls+=("$ms")
    cpus+=("$cpu")
  done
  printf '%s\n' "${walls[@]}" >"$work/walls"
  printf '%s\n' "${cpus[@]}" >"$work/cpus"
  paste "$work/walls" "$work/cpus" | awk -v least="$least" -v name="${names[i]}" -v delay="${delays[i]}" \
    -v flashes="$flashes" '
    { wall += $1; cpu += $2; r = $1 / least; if (r > max) max = r; n++ }
    END {
      mean = wall / n / least; share = cpu / wall
      printf "%-10s %5d %6d %10d %10.1f %10.4f %10.4f %8s %10.4f %8s\n", name, delay, n, least, wall / n, mean, max,
        (mean <= 1.02 ? "PASS" : "MISS"), share, (share <= 0.04 ? "PASS" : "MISS")
      if (flashes > 0) printf "%-10s (%d spin(s) with the lamp flash left out)\n", "", flashes
    }'
done
echo "ratio: mean spin duration / (102 x (frameDelay + 1)) ms, goal <= 1.02; cpu: process CPU / wall during spins, goal <= 0.04"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The memory an import of a large quiz takes, in the game and in brainspin-qbk, over quizzes of 1,
# 10 and 60 MB written by bench/make_quiz.py, Open Trivia Database JSON and Moodle GIFT:
#   bench/import_memory.sh [BUILD_DIR] [SIZES...]      (default build/release, 1 10 60)
# The game plays in an X server with a window manager; File > Import Quiz takes the quiz through
# the desktop's file chooser. Its peak (VmHWM) is read once the import window shows, and what
# stays resident (VmRSS) once that window is cancelled; the goal is a peak of at most 4 times the
# file and 60 MB. The tool's peak is its maximum resident size under /usr/bin/time.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
shift || true
sizes=("$@")
[[ $# -eq 0 ]] && sizes=(1 10 60)
program=$build/game/brainspin
qbk=$build/game/brainspin-qbk
export BRAINSPIN_MENU_KEYS=$build/bin/menu_keys
[[ -x $program && -x $BRAINSPIN_MENU_KEYS ]] || { echo "build first: scripts/build.sh release" >&2; exit 1; }

game_source=$build/game
source "$root/tests/e2e/e2e_lib.sh"
e2e_begin
export HOME=$work/home
mkdir -p "$HOME"

kib() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.0f", k / 1024}'; }

printf '%-7s %5s %12s %12s %12s %9s %12s\n' format MB "game before" "game peak" "game after" goal "tool peak"
for size in "${sizes[@]}"; do
  for kind in opentdb gift; do
    extension=$([[ $kind == opentdb ]] && echo json || echo gift)
    quiz=$work/quiz-$size.$extension
    "$root/bench/make_quiz.py" "$kind" "$size" "$quiz" >/dev/null
    file_mb=$(stat -c %s "$quiz" | awk '{printf "%.1f", $1 / 1e6}')
    /usr/bin/time -o "$work/tool.time" -f '%M' "$qbk" import --from "$kind" "$quiz" -o "$work/out" --force >/dev/null 2>&1
    tool=$(tail -n1 "$work/tool.time")
    rm -rf "$work/out" "$work/game"
    e2e_start_game
    before=$(kib "$app_pid" VmRSS)
    choose_quiz "$quiz"
    peak=$(kib "$app_pid" VmHWM)
    xdotool key Escape
    wait_for 10 dialog_gone "Import Quiz: $(basename "$quiz")" || fail "the import window did not close"
    sleep 1
    after=$(kib "$app_pid" VmRSS)
    kill -TERM "$app_pid"
    e2e_expect_exit
    goal=$(awk -v f="$file_mb" 'BEGIN {printf "%.0f", 4 * f + 60}')
    printf '%-7s %5s %9s MB %9s MB %9s MB %6s MB %9s MB\n' "$kind" "$file_mb" "$(mb "$before")" "$(mb "$peak")" \
      "$(mb "$after")" "$goal" "$(mb "$tool")"
  done
done

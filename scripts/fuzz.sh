#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (the "fuzz" preset) and runs each over its seed corpus in
# tests/fuzz/corpus, then on inputs of its own for a while:
#   scripts/fuzz.sh            each target for SECONDS_PER_TARGET (default 8): what ./check runs
#   scripts/fuzz.sh --long     each target for 1,000,000 inputs or 30 minutes, whichever comes first
# New inputs go to a scratch corpus under build/fuzz/corpus; the committed seeds are only read. A
# finding stops with the target's report and the input that caused it (a crash-* file).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
limits=(-max_total_time="${SECONDS_PER_TARGET:-8}")
[[ ${1:-} == --long ]] && limits=(-runs=1000000 -max_total_time=1800)
if [[ ! -f build/fuzz/build.ninja ]]; then cmake --preset fuzz >/dev/null; fi
cmake --build --preset fuzz
# fuzz_one TARGET: one target over its corpora, its log in build/fuzz/fuzz_TARGET.log.
fuzz_one() {
  local target=$1 scratch=build/fuzz/corpus/$1
  mkdir -p "$scratch"
  (cd build/fuzz && QT_QPA_PLATFORM=offscreen ./fuzz/fuzz_$target "${limits[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=./fuzz_$target- "corpus/$target" "../../tests/fuzz/corpus/$target") \
    >"build/fuzz/fuzz_$target.log" 2>&1
}
# The targets run side by side, as many at once as there are processors (FUZZ_JOBS to say
# otherwise), each for its own time; their reports follow in the list's order.
jobs=${FUZZ_JOBS:-$(nproc)}
targets=()
declare -A pid_of
for target in bank unicode_bank saved_game wav sheet banner set_record import quiz_moodle quiz_aiken quiz_sheet \
  set_source; do
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  fuzz_one "$target" &
  pid_of[$target]=$!
  targets+=("$target")
done
status=0
for target in "${targets[@]}"; do
  log=build/fuzz/fuzz_$target.log
  echo "=== fuzz_$target"
  if wait "${pid_of[$target]}"; then
    grep -E '^stat::number_of_executed_units|^#[0-9]+ +DONE' "$log" || true
  else
    echo "fuzz_$target: a finding (build/fuzz/fuzz_$target-*):"
    grep -E '==[0-9]+==|SUMMARY|Test unit written|^#[0-9]+ ' "$log" | tail -20
    status=1
  fi
done
exit "$status"

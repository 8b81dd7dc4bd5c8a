#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/translation_check.py finds each fault of a translation and nothing else:
#   translation_check_test.sh CHECK FAULTS.ts
set -uo pipefail
check=${1:?translation_check.py}
faults=${2:?faults.ts}
out=$("$check" "$faults")
status=$?
expected=(
  "Menus: 'Quit': not translated"
  "Menus: '&Options': 'Einstellungen' marks 0 accelerators, the English 1"
  "Menus: 'Old Item': no longer in the sources (vanished)"
  "Files: 'Cannot replace %1: %2': '%1 kann nicht ersetzt werden' has ['%1'], the English ['%1', '%2']"
  "ImportQuiz: '%1: %Ln questions': 'eine Frage' has [], the English ['%1']"
  "ImportQuiz: '%1: %Ln questions': an empty translation"
  "ImportQuiz: '%1: %Ln questions': no plural form says the count"
)
failures=0
[[ $status -eq 1 ]] || { echo "FAIL: the check ended with status $status, not 1"; failures=1; }
for line in "${expected[@]}"; do
  grep -qF -- "faults.ts: $line" <<<"$out" || { echo "FAIL: not told: $line"; failures=1; }
done
[[ $(wc -l <<<"$out") -eq ${#expected[@]} ]] || { echo "FAIL: told more than the faults:"; echo "$out"; failures=1; }
[[ $failures -eq 0 ]] && echo "PASS"
exit "$failures"

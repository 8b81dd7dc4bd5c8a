#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/translation_check.py finds each fault of a translation, and of its language in a desktop
# entry and metainfo, and nothing else:
#   translation_check_test.sh CHECK FAULTS.ts DESKTOP_DIR
set -uo pipefail
check=${1:?translation_check.py}
faults=${2:?faults.ts}
desktop=${3:?the directory of the faulty desktop entry and metainfo}
out=$("$check" --desktop "$desktop" "$faults")
status=$?
expected=(
  "faults.ts: Menus: 'Quit': not translated"
  "faults.ts: Menus: '&Options': 'Einstellungen' marks 0 accelerators, the English 1"
  "faults.ts: Menus: 'Old Item': no longer in the sources (vanished)"
  "faults.ts: Xml: '&%1; is no character, \"&\" is written &amp;': '&%1; ist kein Zeichen, „&“ wird geschrieben' marks 1 accelerators, the English 2"
  "faults.ts: Files: 'Cannot replace %1: %2': '%1 kann nicht ersetzt werden' has ['%1'], the English ['%1', '%2']"
  "faults.ts: ImportQuiz: '%1: %Ln questions': 'eine Frage' has [], the English ['%1']"
  "faults.ts: ImportQuiz: '%1: %Ln questions': an empty translation"
  "faults.ts: ImportQuiz: '%1: %Ln questions': no plural form says the count"
  "brainspin.desktop.in: no Comment[de]"
  'brainspin.desktop.in: Keywords[de] does not end with ";"'
  "brainspin.metainfo.xml.in: the description in de has 1 of the 2 paragraphs"
)
failures=0
[[ $status -eq 1 ]] || { echo "FAIL: the check ended with status $status, not 1"; failures=1; }
for line in "${expected[@]}"; do
  grep -qxF -- "$line" <<<"$out" || { echo "FAIL: not told: $line"; failures=1; }
done
[[ $(wc -l <<<"$out") -eq ${#expected[@]} ]] || { echo "FAIL: told more than the faults:"; echo "$out"; failures=1; }
[[ $failures -eq 0 ]] && echo "PASS"
exit "$failures"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a C++ source of the project differs from what clang-format makes
# of it (the style is .clang-format). `scripts/format-check.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format over every file (a process a file took 9 s of the check); it names each file
# that differs in its findings ("FILE:LINE:COLUMN: error: code should be clang-formatted").
findings=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && clean=1 || clean=0
mapfile -t differing < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$findings" | sort -u)
if [[ $clean -eq 0 && ${#differing[@]} -eq 0 ]]; then
  echo "clang-format failed: $findings"
  exit 1
fi
if [[ ${#differing[@]} -gt 0 ]]; then
  echo "These files differ from .clang-format (scripts/format-check.sh --fix formats them):"
  printf '  %s\n' "${differing[@]}"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format has them"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds one CMake preset: dev, asan, release or clang.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=${1:?usage: scripts/build.sh dev|asan|release|clang}
# Configured each time, so that a tree made before a preset changed takes the preset's settings.
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

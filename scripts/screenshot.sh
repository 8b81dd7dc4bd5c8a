#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot: the real game at rest in a bare X server (Xvfb).
#   scripts/screenshot.sh [OUT.png]   (default docs/screenshot.png; builds the dev preset first)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
out=${1:-docs/screenshot.png}
scripts/build.sh dev >/dev/null
game=build/dev/game/brainspin
grab=build/dev/bin/grab_window

source scripts/x_session.sh
x_session_begin
x_start "$work" 800x600x24 || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
"$game" >/dev/null 2>&1 &
app_pid=$!
window=$(game_window "$app_pid") || { echo "screenshot: the game's window did not appear" >&2; exit 1; }
sleep 2  # the banner's first tick comes after 1.5 s
"$grab" "$window" "$out"
echo "wrote $out"

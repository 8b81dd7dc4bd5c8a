#!/usr/bin/env bash
# Takes the README's screenshot: the real game at rest in a bare X server (Xvfb).
#   scripts/screenshot.sh [OUT.png]   (default docs/screenshot.png; builds the dev preset first)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
out=${1:-docs/screenshot.png}
scripts/build.sh dev >/dev/null
game=build/dev/game/brainspin
grab=build/dev/bin/grab_window

work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
app=""
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
"$game" >/dev/null 2>&1 &
app=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Brainspin: ' 2>/dev/null | head -n1) && [[ -n $window ]] && break
  sleep 0.05
done
[[ -n $window ]] || { echo "screenshot: the game's window did not appear" >&2; exit 1; }
sleep 2  # the banner's first tick comes after 1.5 s
"$grab" "$window" "$out"
echo "wrote $out"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played by keys alone with the real screen reader: Debian's Orca, speaking
# through speech-dispatcher and espeak-ng to a null sound device, on an X desktop (Xvfb with
# openbox) with a session bus and an accessibility bus of the test's own. What Orca says is read
# from its debug log (orca_play.py holds the scenario and the checks).
#   orca_e2e.sh BRAINSPIN GAME_DIR SETS_DIR
# SETS_DIR holds the bundled sets' sources, where the scenario looks up the right answers.
set -uo pipefail
program=${1:?program}
game_source=${2:?game directory}
sets=${3:?the sets\' sources}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in orca speech-dispatcher espeak-ng; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
source "$here/own_bus.sh" "$@"

source "$here/e2e_lib.sh"
orca_pid=""
speech_pid=""
# The game and Orca go first, by force (what Orca said is in its log already; asked to stop, it
# may wait for the game), then the speech server with its voice, then the X session.
stop_all() {
  local pid _
  for pid in ${app_pid:-} $orca_pid; do
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  if [[ -n $speech_pid ]]; then
    kill "$speech_pid" 2>/dev/null
    for _ in $(seq 40); do kill -0 "$speech_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$speech_pid" 2>/dev/null
    wait "$speech_pid" 2>/dev/null
  fi
  app_pid=""
  x_session_end
}
e2e_begin
trap stop_all EXIT
export XDG_RUNTIME_DIR=$runtime
# A home of the test's own: Orca's settings, and speech-dispatcher's, with audio to a null ALSA
# device (with no sound server it would hang, and Orca with it).
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
# The speech server runs as the test's child, so that it ends with the test; Orca finds it on
# its socket.
mkdir -p "$runtime/speech-dispatcher"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
  --socket-path "$runtime/speech-dispatcher/speechd.sock" --log-dir "$work" >"$work/speechd.out" 2>&1 &
speech_pid=$!
speech_ready() { [[ -S $runtime/speech-dispatcher/speechd.sock ]]; }
wait_for 10 speech_ready || fail "speech-dispatcher did not start"
# Orca writes its debug log through a block buffer; a copy of its launcher opens it line-buffered,
# so that each line is there as Orca writes it.
sed 's/debug.debugFile = open(args.debug_file, .w.)/debug.debugFile = open(args.debug_file, "w", buffering=1)/' \
  "$(command -v orca)" >"$work/orca"
grep -q 'buffering=1' "$work/orca" || fail "Orca's launcher has changed: its debug log cannot be line-buffered"
/usr/bin/python3 "$work/orca" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
orca_ready() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null; }
wait_for 30 orca_ready || { cat "$work/orca.out" >&2; fail "Orca did not start"; }

# With this seed the first spin of the run wins row 1 in Slot and Trivia mode. The manual lies
# beside the sets, as the game's directory holds it.
export BRAINSPIN_TEST_SEED=13
mkdir -p "$work/game"
cp "$game_source/BRAINSPN.html" "$work/game/" || fail "no manual in $game_source"
e2e_start_game
ORCA_LOG=$work/orca.log GAME_LOG=$work/app.log GAME_PID=$app_pid SETS=$sets \
  /usr/bin/python3 "$here/orca_play.py"
status=$?
if [[ $status -ne 0 ]]; then
  cp "$work/orca.log" "${BRAINSPIN_ORCA_LOG_COPY:-/dev/null}" 2>/dev/null
  fail "what Orca says is not what a player should hear ($status checks failed)"
fi
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
echo "PASS"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# File > Import Quiz with what a player's folders may hold besides quizzes, and cut short, in an X
# server with a window manager, keys sent through XTEST:
#   import_safety_e2e.sh BRAINSPIN QUIZ.gift GAME_DIR
# 1. A named pipe, a link to a device and a socket chosen in the file chooser: a message saying
#    what each is (read through the accessibility bus), and the game plays on.
# 2. kill -9 in the middle of an import (each write's fsync held up by strace, as the kill test of
#    saved games does): the sheets are written and the bank is in its temporary file. The next
#    start clears the temporary file, and the next import of the quiz takes the same name again:
#    nothing is left that the player cannot remove or use.
set -uo pipefail
program=${1:?program}
quiz=${2:?gift quiz}
game_source=${3:?game directory}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/own_bus.sh" "$@"

source "$here/e2e_lib.sh"
e2e_begin
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME=$work/home
mkdir -p "$HOME"

echo "--- a named pipe, a device and a socket as the quiz"
mkdir -p "$work/quizzes"
mkfifo "$work/quizzes/pipe.json"
ln -s /dev/zero "$work/quizzes/device.json"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/quizzes/socket.json"
e2e_start_game
before=$(ls "$work/game" | sort)
for entry in "pipe.json:named pipe" "device.json:device" "socket.json:socket"; do
  file=${entry%%:*} kind=${entry#*:}
  choose_file "$work/quizzes/$file"
  # The chooser and the message share the title; the message is the one that says what it is.
  message_says() { /usr/bin/python3 "$here/dialog_text.py" "Import Quiz" 2>/dev/null | grep -q "it is a $kind"; }
  wait_for 10 message_says || fail "no message says $file is a $kind"
  xdotool key Return
  wait_for 5 windows_shown "$baseline" || fail "the message about $file did not close"
done
[[ $(ls "$work/game" | sort) == "$before" ]] || fail "refused files wrote something: $(ls "$work/game")"
kill -TERM "$app_pid"
e2e_expect_exit

echo "--- kill -9 while the bank is written"
strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=4000000 \
  "$program" --dir "$work/game" >"$work/app.log" 2>&1 &
tracer=$!
window=$(game_window "$tracer") || fail "no window under strace"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
wait_for 10 window_has_focus || fail "the window did not get the focus"
baseline=$(shown_windows)
choose_quiz "$quiz"
xdotool key alt+i
held() { compgen -G "$work/game/IMPORTE.QBK.tmp-*" >/dev/null; }
wait_for 30 held || fail "the bank never reached its temporary file: $(ls "$work/game")"
game=$(pgrep -P "$tracer" | head -n1)
[[ -n $game ]] || fail "no game process under strace"
wait_for 10 in_fsync "$game" || fail "the bank was not held in its fsync"
kill -KILL "$game"
wait "$tracer" 2>/dev/null
[[ -s $work/game/IMPORTE.BMP && ! -e $work/game/IMPORTE.QBK ]] || fail "the import was not cut short as meant: $(ls "$work/game")"

echo "--- the next start clears the temporary file; the next import takes the name again"
e2e_start_game
compgen -G "$work/game/*.tmp-*" >/dev/null && fail "the start left temporary files: $(ls "$work/game")"
choose_quiz "$quiz"
/usr/bin/python3 "$here/dialog_text.py" "Import Quiz: $(basename "$quiz")" | grep -q "saved as IMPORTE.QBK in" ||
  fail "the import window does not offer the name IMPORTE again"
xdotool key alt+i
answer "Import Quiz" alt+n
imported() { [[ -s $work/game/IMPORTE.QBK ]]; }
wait_for 5 imported || fail "the import did not take the name IMPORTE: $(ls "$work/game")"
compgen -G "$work/game/IMPORT1*" >/dev/null && fail "the import took another name: $(ls "$work/game")"
kill -TERM "$app_pid"
e2e_expect_exit
compgen -G "$work/game/*.tmp-*" >/dev/null && fail "temporary files were left: $(ls "$work/game")"
echo "PASS"

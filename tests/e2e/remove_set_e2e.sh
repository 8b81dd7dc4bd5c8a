#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# File > Remove Game Set through the real windows, keys sent through XTEST, on a folder as a player
# with sets of their own has it:
#   remove_set_e2e.sh BRAINSPIN QBK GAME_DIR
# MYGENERAL.QBK (whose stem is GENERAL, as the bundled set's) with its record beside GENERAL.QBK
# with its saved games and banner; two banks whose stems differ only by case, caseset.qbk and
# CASESET.QBK, each with files of its own spelling. Removing MYGENERAL with its saved games, and
# then caseset.qbk: the question (read through the accessibility bus) names each file that goes
# and each one that stays; exactly those go to the trash of the test's own ($XDG_DATA_HOME/Trash),
# each with its record of where it was; every other file is byte for byte as before.
set -uo pipefail
program=${1:?program}
qbk=${2:?brainspin-qbk}
bundled=${3:?game directory}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The question is read through the accessibility bus, whose socket lies in a runtime directory of
# the test's own, with a session bus of its own.
source "$here/own_bus.sh" "$@"

game_source=""
source "$here/e2e_lib.sh"
e2e_begin
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The trash is the home's, on the same file system as the game's folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_DATA_HOME"
trash=$XDG_DATA_HOME/Trash

game=$work/game
game_files "$bundled" "$game"
# make_bank NAME TITLE: a bank of one question, built by the tool (which warns of a shared stem).
make_bank() {
  mkdir -p "$work/src-$1"
  printf 'title: %s\ncategory 1: One\ncategory 2: Two\ncategory 3: Three\ncategory 4: Four\ncategory 5: Five\ncategory 6: Six\n' \
    "$2" >"$work/src-$1/set.txt"
  printf 'category,question,answer,wrong1,wrong2,wrong3\n1,Is %s a set of its own?,True,,,\n' "$2" >"$work/src-$1/questions.csv"
  "$qbk" build "$work/src-$1" -o "$game/$1" >"$work/qbk.log" 2>&1 || fail "brainspin-qbk build $1: $(cat "$work/qbk.log")"
}
make_bank MYGENERAL.QBK "Zebra Quiz"
make_bank caseset.qbk "Yak Lower"
make_bank CASESET.QBK "Yak Upper"
printf 'Brainspin set record 2\nspins 3\n' >"$game/MYGENERAL.record"
printf 'General Knowledge saved games' >"$game/GENERAL.SAV"
printf 'Welcome to the General Knowledge banner' >"$game/GENERAL.BAN"
cp "$game/GENERAL.BMP" "$game/caseset.bmp"
cp "$game/WONDERS.BMP" "$game/CASESET.BMP"
printf 'the upper set saved games' >"$game/CASESET.SAV"
printf 'the lower set banner' >"$game/caseset.ban"
printf 'the upper set banner' >"$game/CASESET.BAN"

digests() { (cd "$game" && sha256sum -- * | sort -k2); }
before=$(digests)
e2e_launch_game --dir "$game"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot activate the window"
wait_for 10 window_has_focus || fail "the window did not get the keyboard focus"
baseline=$(shown_windows)

# remove ENTRY TITLE: File > Remove Game Set, the entry typed into the list, its saved games ticked,
# Remove; then the question titled after TITLE, whose text lands in $work/question.txt.
remove() {
  open_item File "Remove Game Set…"
  wait_for 10 dialog_shown "Remove Game Set" || fail "the Remove Game Set window did not open"
  wait_for 5 has_focus "Remove Game Set" || fail "the Remove Game Set window did not get the focus"
  xdotool type --delay 10 "$1"
  xdotool key alt+s alt+r
  wait_for 5 dialog_gone "Remove Game Set" || fail "the Remove Game Set window did not close"
  wait_for 10 dialog_shown "Remove Game Set: $2" || fail "no question about $2 came"
  wait_for 5 has_focus "Remove Game Set: $2" || fail "the question did not get the focus"
  /usr/bin/python3 "$here/dialog_text.py" "Remove Game Set: $2" >"$work/question.txt" ||
    fail "the question could not be read through the accessibility bus"
}
# says LINE...: the question holds each line, as the player reads it.
says() {
  local line
  for line in "$@"; do
    grep -qxF -- "$line" "$work/question.txt" || fail "the question does not say '$line': $(cat "$work/question.txt")"
  done
}
# answer_yes TITLE: Yes, then the files that went are in the trash.
answer_yes() {
  xdotool key alt+y
  wait_for 5 dialog_gone "Remove Game Set: $1" || fail "the question did not close"
}
# trashed FILE...: exactly these are in the trash, each with where it came from.
trashed() {
  local name expected listed
  expected=$(printf '%s\n' "$@" | sort)
  listed() { ls "$trash/files" 2>/dev/null | sort; }
  in_trash() { [[ $(listed) == "$expected" ]]; }
  wait_for 5 in_trash || fail "the trash holds '$(listed)', not '$expected'"
  for name in "$@"; do
    grep -qx "Path=$game/$name" "$trash/info/$name.trashinfo" || fail "the trash does not say where $name was"
  done
}
# untouched: every file of the folder but the trashed ones is byte for byte as before.
untouched() {
  local gone=" $* " expected
  expected=$(echo "$before" | awk -v gone="$gone" '{ if (index(gone, " " $2 " ") == 0) print }')
  [[ $(digests) == "$expected" ]] || fail "other files changed: $(diff <(echo "$expected") <(digests))"
}

echo "--- MYGENERAL.QBK with its saved games: GENERAL's saved games, banner and sheets stay"
remove "Zebra Quiz (MYGENERAL" "Zebra Quiz"
says 'Remove "Zebra Quiz"?' "    MYGENERAL.QBK" "    MYGENERAL.record" "    GENERAL.SAV (used by GENERAL.QBK)" \
  "    GENERAL.BAN (used by GENERAL.QBK)" "    GENERAL.BMP (used by GENERAL.QBK)" "    GENERALB.BMP (used by GENERAL.QBK)"
grep -q "go to the trash" "$work/question.txt" || fail "the question does not say where the files go"
answer_yes "Zebra Quiz"
trashed MYGENERAL.QBK MYGENERAL.record
untouched MYGENERAL.QBK MYGENERAL.record

echo "--- caseset.qbk: its own bank, sheet and banner; CASESET.QBK's stay"
remove "Yak Lower (caseset" "Yak Lower"
says 'Remove "Yak Lower"?' "    caseset.qbk" "    caseset.bmp" "    caseset.ban" "    CASESET.SAV (used by CASESET.QBK)"
answer_yes "Yak Lower"
trashed MYGENERAL.QBK MYGENERAL.record caseset.qbk caseset.bmp caseset.ban
untouched MYGENERAL.QBK MYGENERAL.record caseset.qbk caseset.bmp caseset.ban

kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
echo "PASS"

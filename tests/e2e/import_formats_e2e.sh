#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# File > Import Quiz of a Moodle XML export, an Aiken file and a spreadsheet's CSV through the real
# file chooser and import window, in an X server with a window manager, keys sent through XTEST:
#   import_formats_e2e.sh BRAINSPIN GAME_DIR MOODLE.xml AIKEN.txt SHEET.csv
# The window of each, read through the accessibility bus as a screen reader reads it, shows how
# many questions can be played, every question left out with its line and reason, and why the set
# is a Unicode bank; Import writes that bank.
set -uo pipefail
program=${1:?program}
game_source=${2:?game directory}
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/own_bus.sh" "$program" "$game_source" "$@"

source "$here/e2e_lib.sh"
e2e_begin
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME=$work/home
mkdir -p "$HOME"

# import FILE STEM KEPT LINE...: the window of FILE says KEPT questions can be played and lists
# each LINE left out; Import writes STEM.QBU.
import() {
  local file=$1 stem=$2 kept=$3
  shift 3
  local name
  name=$(basename "$file")
  echo "--- $name"
  choose_quiz "$file"
  /usr/bin/python3 "$here/dialog_text.py" "Import Quiz: $name" >"$work/$name.txt" ||
    fail "no import window of $name"
  grep -qF "$name: $kept of " "$work/$name.txt" || fail "the window of $name does not keep $kept: $(cat "$work/$name.txt")"
  grep -qF "saved as a Unicode bank" "$work/$name.txt" || fail "the window of $name does not say it is a Unicode bank"
  grep -qF "saved as $stem.QBU in" "$work/$name.txt" || fail "the window of $name does not offer $stem.QBU"
  local line
  for line in "$@"; do
    grep -qxF "$name:$line" "$work/$name.txt" || fail "the window of $name does not list '$name:$line': $(cat "$work/$name.txt")"
  done
  [[ $(grep -c "^$name:[0-9][0-9]*: " "$work/$name.txt") -eq $# ]] || fail "the window of $name lists more left out"
  xdotool key alt+i
  answer "Import Quiz" alt+n
  written() { [[ -s $work/game/$stem.QBU ]]; }
  wait_for 10 written || fail "the import of $name wrote no $stem.QBU: $(ls "$work/game")"
  wait_for 5 windows_shown "$baseline" || fail "a window is left open after the import of $name"
}

e2e_start_game
import "$1" IMPORTE 5 \
  "84: a multiple-answer question (more than one right answer), which the game cannot ask" \
  "104: a short-answer question, which the game cannot ask" \
  "150: its text shows a picture or other media, which the game cannot ask" \
  "191: an essay question, which the game cannot ask" \
  "201: a description, not a question, which the game cannot ask" \
  "211: a matching question, which the game cannot ask" \
  "221: a numeric question, which the game cannot ask" \
  "231: an embedded-answers (Cloze) question, which the game cannot ask"
import "$2" IMPORT1 5 \
  "28: its ANSWER line names no option of the question" \
  "33: the question has no options before its ANSWER line" \
  "36: its option C comes where B belongs"
import "$3" IMPORT2 6 \
  "7: the question is blank" \
  "8: the row has 8 fields; the first row names 7"
kill -TERM "$app_pid"
e2e_expect_exit
echo "PASS"

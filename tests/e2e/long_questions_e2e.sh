#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Questions the classic panel cannot hold, asked by the real program on an X desktop (Xvfb with
# openbox) and answered by the keys a player presses (XTEST):
#   long_questions_e2e.sh BRAINSPIN QBK SEND_CLOSE GRAB_WINDOW COMPARE_PICTURES SETS GAME_DIR
# Two sets of SETS are built as their author builds them (brainspin-qbk build), each into a Unicode
# bank: a Polish one whose first question is 300 characters long, and a Greek one whose first has
# six answers. Each run wins that question with its first spin; a screen reader's client reads it
# back through the accessibility bus (panel_read.py: the whole question, every answer, every row
# inside the window), what the display shows is compared with what the game drew, and the
# answer's key is pressed.
set -uo pipefail
program=${1:?program}
qbk=${2:?qbk}
send_close=${3:?send_close}
grab=${4:?grab_window}
compare=${5:?compare_pictures}
sets=${6:?sets}
game_source=${7:?game directory}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The game and the client share a session bus of their own, and an accessibility bus whose
# socket lies in a runtime directory of their own.
source "$here/own_bus.sh" "$@"

source "$here/e2e_lib.sh"
e2e_begin
export XDG_RUNTIME_DIR=$runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# With this seed the first spin of a run wins row 1 in Slot and Trivia mode: a question of the
# first category, which in each set holds one.
export BRAINSPIN_TEST_SEED=13
e2e_pictures
# The game's own sounds, and no bundled set: each run plays the one set built for it, with the
# symbol sheets of the bundled General Knowledge.
mkdir -p "$work/game" "$work/sheets"
find "$game_source" -maxdepth 1 -type f -iname '*.wav' -exec cp {} "$work/game/" \;
cp "$game_source/GENERAL.BMP" "$work/sheets/symbols.bmp"
cp "$game_source/GENERALB.BMP" "$work/sheets/symbols-small.bmp"
game_source=""

panel() { PYTHONPATH=$here /usr/bin/python3 "$here/panel_read.py" "$@"; }

# play SET TITLE KEY QUESTION RIGHT WRONG...: a run on SET, its question answered by the right
# answer's key when KEY is "right", by another's when it is "wrong".
play() {
  local set=$1 title=$2 choice=$3
  shift 3
  echo "--- $set"
  rm -f "$work"/game/*.QB[KU] "$work"/game/*.BMP
  rm -rf "$work/source"
  cp -r "$sets/$set" "$work/source"
  cp "$work"/sheets/*.bmp "$work/source/"
  "$qbk" build "$work/source" -o "$work/game/$set.QBK" >"$work/build.log" 2>&1 ||
    fail "$set did not build: $(cat "$work/build.log")"
  [[ -s $work/game/$set.QBU && ! -e $work/game/$set.QBK ]] || fail "$set is not a Unicode bank: $(cat "$work/build.log")"
  e2e_start_game
  [[ $(xdotool getwindowname "$window") == "Brainspin: $title" ]] || fail "the window is titled $(xdotool getwindowname "$window")"
  screen=$(xwininfo -id "$window" -children | awk '$1 ~ /^0x/ && /564x527\+0\+/ {print $1}')
  [[ -n $screen ]] || fail "no 564x527 client area inside the window"
  choose_item Options "Spin Speed" "Very Fast"
  xdotool key b
  local before row rows
  before=$(spins_reported)
  xdotool key Return
  wait_for 30 report_after "$before" || fail "the spin did not end within 30 s"
  row=$(panel "$@") || fail "the question a screen reader reads is not the bank's"
  # What the display shows is what the game drew: the grown panel over the machine, whole.
  game_pictures
  "$grab" "$screen" "$work/$set-shown.png" || fail "cannot grab the window"
  "$compare" "$work/$set-shown.png" "$work/pictures/drawn.png" >"$work/compare.log" 2>&1 ||
    fail "the display does not show what the game drew: $(cat "$work/compare.log")"
  cp "$work/pictures/drawn.png" "$work/$set-drawn.png"
  rows=$(($# - 1))
  local key=$row
  [[ $choice == right ]] || key=$((row % rows + 1))
  xdotool key "$key"
  local verdict
  verdict=$(panel --verdict) || fail "no verdict after the key $key"
  if [[ $choice == right ]]; then
    [[ $verdict == "You won "* ]] || fail "the right answer's key $key gave: $verdict"
  else
    [[ $verdict == "You didn't win "* ]] || fail "a wrong answer's key $key gave: $verdict"
  fi
  xdotool key Return
  panel --closed || fail "OK did not close the question"
  "$send_close" "$window" || fail "could not send the close request"
  e2e_expect_exit
}

play POLSKIE "Łamigłówki polskie" right \
  "Który polski władca, koronowany w Gnieźnie w roku tysiąc dwudziestym piątym jako pierwszy król Polski, był synem Mieszka I i czeskiej księżniczki Dobrawy, prowadził długie wojny z cesarstwem niemieckim i z Rusią Kijowską, a przydomek, pod którym znamy go dziś, zawdzięcza wedle tradycji swej odwadze?" \
  "Bolesław Chrobry" "Mieszko II Lambert" "Kazimierz Odnowiciel" "Bolesław Śmiały"
play GREEKST "Ελληνικό κουίζ" wrong "Ποιο είναι το ψηλότερο βουνό της Ελλάδας;" \
  "Ο Όλυμπος, στα σύνορα Θεσσαλίας και Μακεδονίας" "Ο Σμόλικας, στην Πίνδο της Ηπείρου" \
  "Ο Παρνασσός, πάνω από τους Δελφούς" "Ο Ταΰγετος, στη νότια Πελοπόννησο" \
  "Ο Ψηλορείτης, στο κέντρο της Κρήτης" "Η Γκιώνα, στη Στερεά Ελλάδα"
echo "PASS"

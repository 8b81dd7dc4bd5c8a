#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the programs say on their command lines, as a player or set author types them:
#   command_lines.sh GAME_DIR MANUAL MAN_DIR
# GAME_DIR holds brainspin, brainspin-odds and brainspin-qbk as the build made them; MAN_DIR the
# manual pages' sources.
set -uo pipefail
game=${1:?game directory}
manual=${2:?manual}
man_dir=${3:?manual pages}
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run EXPECTED_STATUS PATTERN COMMAND...: the command's status, and PATTERN in what it printed.
run() {
  local status=$1 pattern=$2 out code
  shift 2
  out=$("$@" 2>&1)
  code=$?
  [[ $code -eq $status ]] || fail "'$*' ended with status $code, not $status: $out"
  grep -qF -- "$pattern" <<<"$out" || fail "'$*' did not say '$pattern': $out"
}

# A game directory that cannot be played is told on standard error before any display is opened
# (none is reachable here), with status 2.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
run 2 "no game directory at /nonexistent/sets" "${no_display[@]}" "$game/brainspin" --dir /nonexistent/sets
run 2 "is not a directory" "${no_display[@]}" "$game/brainspin" --dir "$manual"
run 2 "--dir needs the path of a directory" "${no_display[@]}" "$game/brainspin" --dir ""
# Installed (no bank beside the program), without a home directory: nothing is to be written, and
# a relative XDG_DATA_HOME does not stand in for one.
installed=$(mktemp -d)
cp "$game/brainspin" "$installed/"
run 0 "cannot be written: the home directory is not known" env -u HOME XDG_DATA_HOME=relative "$installed/brainspin" --where
run 0 "/nonexistent/home/.local/share/brainspin" env HOME=/nonexistent/home XDG_DATA_HOME=relative \
  "$installed/brainspin" --where
rm -rf "$installed"

run 2 "--simulate needs a whole number" "$game/brainspin-odds" --simulate
run 2 "--seed needs a whole number" "$game/brainspin-odds" --simulate 10 --seed
run 2 "--simulate needs a whole number, not 'ten'" "$game/brainspin-odds" --simulate ten
run 0 "slot-only simulated return" "$game/brainspin-odds" --simulate 10 --seed 3

# Every brainspin-qbk command line the manual shows is the one the tool's help gives.
mapfile -t shown < <(sed -n 's/^\(<pre>\)\{0,1\}\(brainspin-qbk [a-z]* [^#]*\)#.*/\2/p' "$manual" | sed 's/ *$//')
[[ ${#shown[@]} -eq 3 ]] || fail "the manual shows ${#shown[@]} brainspin-qbk command lines, not 3"
help=$("$game/brainspin-qbk" --help)
for line in "${shown[@]}"; do
  grep -qF -- "$line" <<<"$help" || fail "brainspin-qbk --help does not show the manual's '$line'"
  command=$(awk '{print $2}' <<<"$line")
  "$game/brainspin-qbk" "$command" --help | head -n1 | grep -qF -- "Usage: $line" ||
    fail "'brainspin-qbk $command --help' does not start with 'Usage: $line'"
done

# Every option and command a program's --help names is in its manual page (written with "\-").
check_page() {
  local page=$1 word
  shift
  for word in "$@"; do
    grep -qF -- "${word//-/\\-}" "$man_dir/$page" || fail "$page does not describe '$word'"
  done
}
mapfile -t game_options < <("$game/brainspin" --help | grep -oE -- '--[a-z]+' | sort -u)
[[ ${#game_options[@]} -ge 4 ]] || fail "brainspin --help names only ${#game_options[@]} options"
check_page brainspin.6 "${game_options[@]}"
mapfile -t odds_options < <("$game/brainspin-odds" --help | grep -oE -- '--[a-z]+' | sort -u)
check_page brainspin-odds.1 "${odds_options[@]}"
mapfile -t qbk_words < <("$game/brainspin-qbk" --help | awk '$1 == "brainspin-qbk" {print $2}'; echo --force)
check_page brainspin-qbk.1 "${qbk_words[@]}"
run 0 "installed data directories" "$game/brainspin" --help

# A --floor holds for the survey's sets named after it, and for those named before the first one.
sets=$(mktemp -d)
trap 'rm -rf "$sets"' EXIT
make_set() {
  local dir=$sets/$1 per=$2 c k
  mkdir -p "$dir"
  printf 'title: %s\n' "$1" >"$dir/set.txt"
  for c in 1 2 3 4 5 6; do printf 'category %d: %s%d\n' "$c" "$1" "$c" >>"$dir/set.txt"; done
  echo "category,question,answer,wrong1,wrong2,wrong3" >"$dir/questions.csv"
  for c in 1 2 3 4 5 6; do
    for k in $(seq "$per"); do echo "$c,Is $1 $c$k odd?,True,,," >>"$dir/questions.csv"; done
  done
}
make_set SMALLER 1
make_set GREATER 2
make_set LARGEST 2
run 1 "FAULT: category 1 SMALLER1: 1 question, below the floor of 2" \
  "$game/brainspin-qbk" survey --floor 2 "$sets/SMALLER" --floor 1 "$sets/GREATER"
run 0 "0 pairs ask the same thing" "$game/brainspin-qbk" survey "$sets/SMALLER" --floor 1 "$sets/GREATER"
run 1 "FAULT: category 6 LARGEST6: 2 questions, below the floor of 3" \
  "$game/brainspin-qbk" survey "$sets/SMALLER" --floor 1 "$sets/GREATER" --floor 3 "$sets/LARGEST"
run 2 "--floor 3 is followed by no set" "$game/brainspin-qbk" survey "$sets/SMALLER" --floor 1 "$sets/GREATER" --floor 3
# A give-away fails the survey until the file that --allow names judges it fair; that file must be
# readable, and each of its entries must still match.
printf '%s\n' "6,\"In which city is the Louvre?\",Paris,Rome,Madrid,Vienna" \
  "6,The Mona Lisa hangs in the Louvre in Paris.,True,,," >>"$sets/GREATER/questions.csv"
run 1 "gives away: GREATER/questions.csv:15 \"The Mona Lisa hangs in the Louvre in Paris.\"" \
  "$game/brainspin-qbk" survey "$sets/GREATER"
printf '%s\n' "answered: GREATER In which city is the Louvre?" "by: GREATER The Mona Lisa hangs in the Louvre in Paris." \
  "because: judged fair" >"$sets/allowed.txt"
run 0 "0 give-aways (1 more allowed)" "$game/brainspin-qbk" survey --allow "$sets/allowed.txt" "$sets/GREATER"
run 1 "allowed.txt:1: this allowance matches no give-away" \
  "$game/brainspin-qbk" survey --allow "$sets/allowed.txt" "$sets/SMALLER"
run 1 "missing.txt" "$game/brainspin-qbk" survey --allow "$sets/missing.txt" "$sets/SMALLER"
run 0 "Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record" "$game/brainspin" --where

if [[ $failures -gt 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "PASS: command lines"

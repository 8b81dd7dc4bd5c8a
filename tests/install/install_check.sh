#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player installs it:
#   install_check.sh BUILD_TREE SEND_CLOSE GRAB_WINDOW
# 1. `cmake --install` from the release build tree into a fresh prefix puts every file in its
#    place, and the release build's programs carry the distribution's protections.
# 2. The Debian packages built from debian/ (scripts/package.sh): lintian --pedantic finds no error
#    or warning, hardening-check passes for every program, the desktop entry and the metainfo
#    validate, and they hold what `cmake --install` installs.
# 3. The packages installed (dpkg, into a root of the test's own) run with an empty home (HOME and
#    XDG_DATA_HOME) and no system data directories, so the game finds its data beside its own
#    prefix. A set the player put in their own data directory is listed (it sorts first, so it is
#    the one loaded). Through the real menus and dialogs the player borrows, saves into slot 1 and
#    sets a banner text; both files land in the player's data directory and nothing installed
#    changes. A second start loads that slot: the credits counter shows the saved credits again.
# 4. The hooks the end-to-end tests drive the game by are not in it: with their variables set,
#    SIGUSR1 writes no picture (it ends the game, as it ends any program) and two runs with the
#    same seed spin to different stops.
set -uo pipefail
tree=$(cd "${1:?build tree}" && pwd)
send_close=${2:?send_close}
grab=${3:?grab_window}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=unset
game_source=""
source "$source_dir/tests/e2e/e2e_lib.sh"

app_id=org.brainspin.brainspin
e2e_begin
home=$work/home
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_DATA_DIRS=$work/no-system-data
user_data=$XDG_DATA_HOME/brainspin
mkdir -p "$home"

step() { echo "--- $*"; }
installed_files=(games/brainspin bin/brainspin-qbk bin/brainspin-odds share/brainspin/BRAINSPN.html
  share/brainspin/{GENERAL,EXPLORE,WONDERS}.QBK share/brainspin/WONDERS{,B}.BMP share/brainspin/WONDERSD.WAV
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/256x256/apps/$app_id.png" share/man/man6/brainspin.6.gz share/man/man1/brainspin-qbk.1.gz)
# hardening-check PROGRAM...: stack protector, fortified functions, PIE, full RELRO and immediate
# binding. Control-flow protection is left out: Debian 12's C start files carry no CET marks, so no
# program linked there has the property hardening-check looks for, whatever it is compiled with.
protected() {
  hardening-check --nocfprotection "$@" >"$work/hardening.log" 2>&1 || fail "hardening-check: $(cat "$work/hardening.log")"
}

step "cmake --install into a prefix"
prefix=$work/prefix
cmake --install "$tree" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed: $(cat "$work/install.log")"
for path in "${installed_files[@]}"; do
  [[ -f $prefix/$path ]] || fail "the install has no $path"
done
[[ ! -e $prefix/bin/brainspin-artgen && ! -e $prefix/bin/brainspin-synth && ! -e $prefix/bin/brainspin ]] ||
  fail "a build tool was installed, or the game outside games/"
protected "$prefix/games/brainspin" "$prefix/bin/brainspin-qbk" "$prefix/bin/brainspin-odds"

step "the Debian packages"
packages=$work/packages
"$source_dir/scripts/package.sh" "$packages" >"$work/package.log" 2>&1 || fail "the package build failed: $(tail -40 "$work/package.log")"
debs=("$packages"/brainspin_*.deb "$packages"/brainspin-tools_*.deb)
lintian --pedantic --tag-display-limit 0 "$packages"/brainspin_*.changes >"$work/lintian.log" 2>&1
grep -E '^(E|W):' "$work/lintian.log" && fail "lintian reported the findings above"
root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
# Into a root of the test's own: its dependencies are the system's, not that root's.
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless -i "${debs[@]}" >"$work/dpkg.log" 2>&1 ||
  fail "the packages do not install: $(cat "$work/dpkg.log")"
prefix=$root/usr
for path in "${installed_files[@]}"; do
  [[ -f $prefix/$path ]] || fail "the packages have no /usr/$path"
done
# Every file cmake --install puts in place is in the packages.
missing=$(comm -23 <(cd "$work/prefix" && find . -type f | sort) <(cd "$prefix" && find . -type f | sort))
[[ -z $missing ]] || fail "the packages lack installed files: $missing"
protected "$prefix/games/brainspin" "$prefix/bin/brainspin-qbk" "$prefix/bin/brainspin-odds"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate reported problems"
grep -qx "Exec=/usr/games/brainspin" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not start /usr/games/brainspin"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
grep -E '^(E|W|I|P):' "$work/appstream.log" && fail "appstreamcli validate found the above"
dpkg-deb -f "$packages"/brainspin_*.deb Depends | grep -qw fonts-liberation2 || fail "the game does not depend on fonts-liberation2"
dpkg-deb -f "$packages"/brainspin_*.deb Recommends | grep -qw qt6-wayland || fail "the game does not recommend qt6-wayland"
# The face letters outside Latin, Greek and Cyrillic fall back to (Liberation Sans has none).
dpkg-deb -f "$packages"/brainspin_*.deb Recommends | grep -qw fonts-dejavu-core ||
  fail "the game does not recommend fonts-dejavu-core"

# The prefix as the package manager leaves it: read-only, and fingerprinted to see that it stays so
# (root is not stopped by file modes).
chmod -R a-w "$prefix"
fingerprint() { (cd "$prefix" && find . -print0 | sort -z | xargs -0 stat -c '%n %s %Y %a' | sha256sum); }
before=$(fingerprint)

# A set of the player's own, first in the list by its title.
mkdir -p "$work/myset" "$user_data"
printf 'title: Aardvark Answers\ncategory 1: One\ncategory 2: Two\ncategory 3: Three\ncategory 4: Four\ncategory 5: Five\ncategory 6: Six\n' \
  >"$work/myset/set.txt"
printf 'category,question,answer,wrong1,wrong2,wrong3\n1,Is this my own set?,True,,,\n' >"$work/myset/questions.csv"
# Its symbol sheets drawn by the installed tool from pictures of the player's own, which the build
# puts beside the bank.
symbols=()
for colour in d01010 10a010 1030d0 c0c000 a000a0 00a0a0 f08000; do
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#%s"/></svg>' \
    "$colour" >"$work/$colour.svg"
  symbols+=("$work/$colour.svg")
done
"$prefix/bin/brainspin-qbk" sheet --symbols "${symbols[@]}" -o "$work/myset" >"$work/qbk.log" 2>&1 ||
  fail "brainspin-qbk sheet failed: $(cat "$work/qbk.log")"
"$prefix/bin/brainspin-qbk" build "$work/myset" -o "$user_data/AARDVAR.QBK" >"$work/qbk.log" 2>&1 ||
  fail "brainspin-qbk build failed: $(cat "$work/qbk.log")"
[[ -s $user_data/AARDVAR.BMP && -s $user_data/AARDVARB.BMP ]] || fail "the build put no sheets beside the bank"

program=$prefix/games/brainspin
# e2e_start_game plays from --dir; the installed game is started the way the desktop starts it.
start_installed() {
  "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(game_window "$app_pid") || fail "no window titled 'Brainspin: ...' appeared"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || fail "cannot activate the window"
  wait_for 10 window_has_focus || fail "the window did not get the keyboard focus"
  baseline=$(shown_windows)
  screen=$(machine_area "$window")
  [[ -n $screen ]] || fail "no ${screen_width}x$screen_height client area inside the window"
}
stop_game() {
  "$send_close" "$window" || fail "could not send the close request"
  e2e_expect_exit
}
# The credits counter's pixels.
e2e_places
read -r cx cy cw ch <<<"${place_credits//,/ }"
credits_points=()
for x in $(seq $((cx + 1)) 3 $((cx + cw - 1))); do for y in $(seq $((cy + 2)) 3 $((cy + ch - 1))); do credits_points+=("$x,$y"); done; done
credits() { "$grab" "$screen" --pixels "${credits_points[@]}" 2>/dev/null | md5sum; }

step "first start: the player's own set is listed and loaded first"
start_installed
[[ $(xdotool getwindowname "$window") == "Brainspin: Aardvark Answers" ]] ||
  fail "the player's set was not loaded first: $(xdotool getwindowname "$window")"
start_credits=$(credits)

step "borrow \$1000, then File > Save into slot 1"
choose_item Bank Borrow '$1000'
changed_from() { [[ $(credits) != "$1" ]]; }
wait_for 5 changed_from "$start_credits" || fail "the credits did not change after borrowing"
saved_credits=$(credits)
open_item File Save
wait_for 5 dialog_shown "Save a Game" || fail "the Save dialog did not open"
wait_for 5 has_focus "Save a Game" || fail "the Save dialog did not get the focus"
click_in "Save a Game" 80 60  # slot 1, at (8, 48) 145 x 25
xdotool key ctrl+a
xdotool type --delay 20 "Installed game"
xdotool key Return
wait_for 5 dialog_gone "Save a Game" || fail "the Save dialog did not close"
wait_for 5 windows_shown "$baseline" || fail "a window is left open after saving"

step "Options > Banner Text"
open_item Options "Banner Text"
wait_for 5 dialog_shown "Change the Banner Text" || fail "the banner dialog did not open"
wait_for 5 has_focus "Change the Banner Text" || fail "the banner dialog did not get the focus"
xdotool key ctrl+a
xdotool type --delay 20 "Hello from the installed game"
xdotool key alt+o
wait_for 5 dialog_gone "Change the Banner Text" || fail "the banner dialog did not close"
stop_game

step "the files are the player's"
[[ -f $user_data/AARDVAR.SAV ]] || fail "no saved games in $user_data: $(ls -la "$user_data")"
grep -q "Installed game" "$user_data/AARDVAR.SAV" || fail "the slot name is not in AARDVAR.SAV"
grep -q "Hello from the installed game" "$user_data/AARDVAR.BAN" || fail "the banner text is not in AARDVAR.BAN"
[[ $(fingerprint) == "$before" ]] || fail "the installed prefix changed"

step "second start: File > Load, slot 1"
start_installed
[[ $(credits) != "$saved_credits" ]] || fail "the new game already shows the saved credits"
open_item File Load
wait_for 5 dialog_shown "Load a Game" || fail "the Load dialog did not open"
click_in "Load a Game" 80 60
wait_for 5 dialog_gone "Load a Game" || fail "the Load dialog did not close"
shows_saved() { [[ $(credits) == "$saved_credits" ]]; }
wait_for 5 shows_saved || fail "the loaded game does not show the saved credits"
stop_game
[[ $(fingerprint) == "$before" ]] || fail "the installed prefix changed"

step "the test hooks' variables mean nothing to the installed game"
grep -aq BRAINSPIN_TEST_ "$program" && fail "the installed game holds the test hooks"
# The pictures asked for by SIGUSR1 would be written here, through a link planted beside them.
export BRAINSPIN_TEST_PICTURES=$work/pictures BRAINSPIN_TEST_SEED=13
mkdir -p "$BRAINSPIN_TEST_PICTURES"
ln -s "$work/planted.png" "$BRAINSPIN_TEST_PICTURES/drawn.png"
reel_points=()
for x in $(seq 55 8 303); do for y in $(seq 87 8 211); do reel_points+=("$x,$y"); done; done
reels() { "$grab" "$screen" --pixels "${reel_points[@]}" 2>/dev/null | md5sum; }
# two_spins FILE: a new start, Slot Only, and the reels after each of two spins into FILE.
two_spins() {
  start_installed
  choose_item Options "Game Mode" "Slot Only"
  local spin
  for spin in 1 2; do
    xdotool key b Return
    wait_for 20 report_after "$((spin - 1))" || fail "spin $spin did not end: $(cat "$work/app.log")"
    reels >>"$1"
  done
}
two_spins "$work/first-run"
stop_game
two_spins "$work/second-run"
cmp -s "$work/first-run" "$work/second-run" && fail "two runs with BRAINSPIN_TEST_SEED set rest on the same stops"
# Without the hooks SIGUSR1 ends the game, as it ends any program that does not ask for it.
kill -USR1 "$app_pid"
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
for _ in $(seq 100); do ended && break; sleep 0.1; done
if ! ended; then
  kill -KILL "$app_pid"
  fail "the installed game took SIGUSR1 as a test's request for pictures"
fi
wait "$app_pid" 2>/dev/null
app_pid=""
[[ -z $(find "$BRAINSPIN_TEST_PICTURES" "$work/planted.png" -type f 2>/dev/null) ]] ||
  fail "the installed game wrote pictures: $(ls -la "$BRAINSPIN_TEST_PICTURES")"
unset BRAINSPIN_TEST_PICTURES BRAINSPIN_TEST_SEED
[[ $(fingerprint) == "$before" ]] || fail "the installed prefix changed"
chmod -R u+w "$prefix"

echo "PASS: installed game"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Options chosen and the window's place, kept across runs in $XDG_CONFIG_HOME/brainspin:
#   settings_e2e.sh BRAINSPIN GRAB_WINDOW COUNT_COLOURS GAME_DIR
# The first start writes nothing and shows green digits. Slot Only, Spin Speed Slow and Digit Colors
# Yellow chosen, the window moved and the game quit with Ctrl+Q, the next start shows yellow digits
# in a window where it was left and spins at Slow's pace. A damaged settings file is told of on standard
# error and put aside, and the game starts as the first time; so does --reset-settings.
set -uo pipefail
program=${1:?program}
grab=${2:?grab_window}
count=${3:?count_colours}
game_source=${4:?game directory}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
settings=$XDG_CONFIG_HOME/brainspin/brainspin.conf

# How many pixels of the window show the lit segments of the LED digits in colour RRGGBB.
lit_digits() {
  "$grab" "$window" "$work/window.png" || fail "cannot grab the window"
  "$count" "$work/window.png" "$1"
}
digits_are() { (($(lit_digits "$1") > 100)); }
where() { xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'; }
quit_by_keys() {
  xdotool key ctrl+q
  e2e_expect_exit
}

e2e_start_game
[[ ! -e $settings ]] || fail "the first start wrote settings before any was changed"
digits_are 00FF00 || fail "the first start does not show green digits"
# Slot Only too, so that the spin of the next run asks no question, which would lock Ctrl+Q.
choose_item Options "Game Mode" "Slot Only"
choose_item --slot-only Options "Spin Speed" Slow
choose_item --slot-only Options "Digit Colors" Yellow
wait_for 5 digits_are FFFF00 || fail "Digit Colors > Yellow did not show"
xdotool windowmove "$window" 100 100
moved_away() { [[ $(where) != "$(xdotool getdisplaygeometry | awk '{print $1 / 2, $2 / 2}')" ]]; }
wait_for 5 moved_away || fail "the window did not move"
moved=$(where)
quit_by_keys
[[ -s $settings ]] || fail "no settings file at $settings"

e2e_start_game
digits_are FFFF00 || fail "the digit colour was not kept: $(cat "$settings")"
[[ $(where) == "$moved" ]] || fail "the window opened at $(where), not where it was left ($moved)"
before=$(spins_reported)
xdotool key b Return
wait_for 30 report_after "$before" || fail "no spin"
took=$(grep '^brainspin\.timing: spin ' "$work/app.log" | tail -n1 | awk '{print $3}')
((took > 4500)) || fail "the spin took $took ms: Spin Speed Slow was not kept"
quit_by_keys

printf '\x01\x02 not settings\n[options\nspinSpeed\n' >"$settings"
e2e_start_game
digits_are 00FF00 || fail "with a damaged settings file the digits are not the first start's green"
grep -q "brainspin.conf is damaged" "$work/app.log" || fail "no note of the damaged file: $(cat "$work/app.log")"
[[ -s $settings.damaged ]] || fail "the damaged file was not kept aside"
quit_by_keys

printf '[options]\ndigitColor=6\n' >"$settings"
e2e_start_game --reset-settings
digits_are 00FF00 || fail "--reset-settings did not start with the default digits"
quit_by_keys
grep -q '^digitColor=2$' "$settings" || fail "after --reset-settings the defaults were not kept: $(cat "$settings")"
echo "PASS: settings kept across runs"

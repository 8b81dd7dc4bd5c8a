#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game controller's tests (tests/app/window/gamepad_test.cpp: SDL's virtual controller plays a
# round, the menus and a window, and is plugged in and out) on a desktop's X server, where a window
# manager gives the game's window the keyboard as a player's desktop does:
#   gamepad_e2e.sh APP_GAMEPAD_TEST
set -uo pipefail
tests=${1:?the gamepad test program}

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin
QT_QPA_PLATFORM=xcb "$tests" --gtest_brief=1 >"$work/app.log" 2>&1 || fail "the controller's tests failed on X"
grep -q '\[  PASSED  \]' "$work/app.log" || fail "no test ran: $(cat "$work/app.log")"
echo "PASS: a game controller on X"

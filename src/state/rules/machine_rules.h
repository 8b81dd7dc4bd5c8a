// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "state/model/game.h"

// Rules that the spin, the question round, the reel loader and the tools share, each kept once.
namespace brainspin {

// Installs a mode's rules: the reel strip, the pay table and, in a mode that uses it, the category
// strip (Slot Only leaves it as it was).
void InstallModeTables(GameState& state, GameMode mode);

// SetIdle's two states: busy locks the machine (spinReady false, menus disabled), idle unlocks it.
constexpr int16_t kMachineBusy = 0;
constexpr int16_t kMachineIdle = 1;

// kMachineBusy locks the machine; any other value unlocks it.
void SetIdle(Game& game, int16_t idle);

// The spin's win while the wager is still on the table: winMultiplier x wager.
double WinAmount(const GameState& state);

// Pays the spin's win: credits += WinAmount, and the wager is taken off the table.
void PayWin(GameState& state);

// All six symbols are collected (the lamp has flashed): the history hears of it, the pool is paid
// and set back (PayBonusPool), and the amount paid is announced.
void PayCollectedBonus(Game& game);

}  // namespace brainspin

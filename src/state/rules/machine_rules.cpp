// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rules/machine_rules.h"

#include "state/model/announce_port.h"
#include "state/model/history_port.h"
#include "state/rules/money.h"
#include "state/rules/money_rules.h"

namespace brainspin {

void InstallModeTables(GameState& state, GameMode mode) {
  const ModeTables& tables = TablesFor(mode);
  state.reelStrip = tables.reelStrip;
  // Slot Only has no category strip, so the state keeps whatever strip it held before.
  if (tables.usesCategoryStrip) state.categoryStrip = tables.categoryStrip;
  state.payTable = tables.payTable;
}

// Any nonzero `idle` unlocks the menus and the next spin together; 0 locks both.
void SetIdle(Game& game, int16_t idle) {
  const bool ready = idle != 0;
  game.ports.menus->SetMenusEnabled(ready);
  game.state.spinReady = ready;
}

// A multiplier of 5 on a wager of 2 gives 10; after PayWin it gives 0.
double WinAmount(const GameState& state) { return state.winMultiplier * static_cast<double>(state.wager); }

void PayWin(GameState& state) {
  // Must precede clearing the wager, which WinAmount reads.
  state.credits = StoreMoney(static_cast<double>(state.credits) + WinAmount(state));
  state.wager = 0;
}

void PayCollectedBonus(Game& game) {
  game.ports.history->BonusPoolWon();
  // Copied before paying, so the announced amount does not depend on what PayBonusPool leaves
  // behind.
  const double pool = static_cast<double>(game.state.bonusPool);
  PayBonusPool(game.state);
  game.ports.announce->BonusPaid(pool);
}

}  // namespace brainspin

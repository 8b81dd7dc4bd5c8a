// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "state/model/game.h"
#include "state/model/settings.h"

namespace brainspin {

// Options > Bet Amount: the amount one Bet press stakes. The window is cleared before the machine
// is redrawn so that no trace of the old label is left. An index outside the menu changes nothing.
void SelectBetAmount(Game& game, int16_t index);

// Bank > Borrow: credits without limit, interest or repayment.
void Borrow(Game& game, int16_t index);

// A new game keeps the wager on the table, the last wager, the spin count and the bet amount.
void ResetMoneyForNewGame(GameState& state);  // maxWager, bonusPool, collected
void StartNewGameCredits(GameState& state);   // credits

// Stakes `amount` out of the credits into the wager, feeding the bonus pool.
void Stake(GameState& state, float amount);

// All six symbols collected: the bonus pool is due.
bool AllCollected(const GameState& state);
// credits += bonusPool; the pool starts again at 100 and the collection is cleared.
void PayBonusPool(GameState& state);

}  // namespace brainspin

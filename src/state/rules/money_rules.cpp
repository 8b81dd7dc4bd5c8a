// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rules/money_rules.h"

#include <algorithm>

#include "state/model/announce_port.h"
#include "state/model/history_port.h"
#include "state/rules/money.h"
#include "state/rules/player_settings.h"

namespace brainspin {

// Moves the player's money between credits, wager and bonus pool, with sums worked in double and
// narrowed by StoreMoney. Stake feeds the pool, AllCollected tells when it is due, and
// PayBonusPool empties it into the credits. The menu handlers change the state before they redraw,
// so the display is drawn from the new values.
void SelectBetAmount(Game& game, int16_t index) {
  if (!SetBetChoice(game.state, index)) return;
  game.ports.display->ClearAndDrawMachine();
}

void Borrow(Game& game, int16_t index) {
  if (!IsChoice(kBorrowChoices, index)) return;
  GameState& s = game.state;
  const int amount = kBorrowChoices[static_cast<size_t>(index)].amount;
  s.credits = StoreMoney(static_cast<double>(s.credits) + amount);
  game.ports.history->Borrowed(amount);
  game.ports.display->DrawCounters();
  game.ports.announce->Borrowed(amount);
}

void ResetMoneyForNewGame(GameState& state) {
  state.maxWager = 50;
  state.bonusPool = 100;
  std::fill(state.collected.begin(), state.collected.end(), int16_t{0});
}

void StartNewGameCredits(GameState& state) { state.credits = 500; }

void Stake(GameState& state, float amount) {
  const double staked = static_cast<double>(amount);
  state.wager = StoreMoney(static_cast<double>(state.wager) + staked);
  state.credits = StoreMoney(static_cast<double>(state.credits) - staked);
  // The pool's share is not taken from the stake: staking 50 against a pool of 100 leaves 105, and
  // the wager still gains the full 50.
  state.bonusPool = StoreMoney(static_cast<double>(state.bonusPool) + kBonusShare * staked);
}

bool AllCollected(const GameState& state) {
  // Element 0 is skipped, so its value never holds the bonus back.
  return std::all_of(state.collected.begin() + 1, state.collected.end(), [](int16_t flag) { return flag == 1; });
}

void PayBonusPool(GameState& state) {
  // The pool must be paid before the next line sets it back, or the player would get 100 whatever
  // it had grown to.
  state.credits = StoreMoney(static_cast<double>(state.credits) + static_cast<double>(state.bonusPool));
  state.bonusPool = 100;
  std::fill(state.collected.begin(), state.collected.end(), int16_t{0});
}

}  // namespace brainspin

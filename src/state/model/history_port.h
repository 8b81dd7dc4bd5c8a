// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "state/model/game_state.h"

namespace brainspin {

// What has been staked, paid and answered over a stretch of play: the figures of the statement.
struct PlayFigures {
  int64_t spins = 0;
  double staked = 0;
  double paid = 0;  // wins and bonus pools, the stake of a win included
  double borrowed = 0;
  double largestWin = 0;
  int64_t bonusPools = 0;
  std::array<int64_t, kCategoryCount> asked{};
  std::array<int64_t, kCategoryCount> right{};
  double bonusPaid = 0;  // the part of `paid` that came from bonus pools

  double Net() const { return paid - staked; }
  // Paid divided by staked; 0 before anything was staked.
  double ReturnSoFar() const { return staked > 0 ? paid / staked : 0; }
  // The same without the bonus pools, as the machine's own return is figured.
  double ReturnWithoutBonusPools() const { return staked > 0 ? (paid - bonusPaid) / staked : 0; }
  friend bool operator==(const PlayFigures&, const PlayFigures&) = default;
};

// Two counts (of zero or more) added, stopping at the largest a record holds rather than wrapping
// round to a negative number that no record would read again.
inline int64_t CountsAdded(int64_t a, int64_t b) {
  return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
}
inline void CountOne(int64_t& count) { count = CountsAdded(count, 1); }

// Told by the rules of each step that changes the figures, and of each question shown, so that
// the figures and the order of the questions outlast the run. Each call does nothing unless a
// port says otherwise.
class HistoryPort {
 public:
  virtual ~HistoryPort() = default;
  // A game set was installed (New Game, or a set chosen at start); questionUsed is fresh.
  virtual void GameSetApplied() {}
  // A saved game was loaded: "this game" starts again.
  virtual void GameLoaded() {}
  // The wager is staked and the reels are about to turn.
  virtual void SpinStarted() {}
  // The spin's money is final: lost, paid, or the answer to its question judged.
  virtual void SpinSettled() {}
  // All six symbols are collected: the pool (state.bonusPool, not yet paid) is about to be paid.
  virtual void BonusPoolWon() {}
  virtual void Borrowed(double /*amount*/) {}
  // Question number `question` of the category (0 to 5) is on the panel.
  virtual void QuestionShown(int16_t /*category*/, int32_t /*question*/) {}
  virtual void QuestionAnswered(int16_t /*category*/, bool /*right*/) {}
};

}  // namespace brainspin

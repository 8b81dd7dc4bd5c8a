// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rules/money_rules.h"

#include <gtest/gtest.h>

#include "support/recorder.h"

namespace brainspin {
namespace {

using testing::TestGame;

struct BetCase {
  int16_t index;
  float amount;
  const char* label;
  int16_t color;
};

// Each Bet Amount item sets the amount, the label and its colour, and clears before redrawing.
TEST(SelectBetAmount, SetsTheThreeFieldsAndClearsTheWindow) {
  const BetCase cases[] = {{0, 5, "$5", 9}, {1, 2, "$2", 12}, {2, 1, "$1", 14}};
  for (const BetCase& c : cases) {
    TestGame t;
    SelectBetAmount(t.game, c.index);
    EXPECT_EQ(t.s.betAmount, c.amount);
    EXPECT_EQ(t.s.betLabel, c.label);
    EXPECT_EQ(t.s.betLabelColor, c.color);
    EXPECT_EQ(t.s.betItem, c.index);
    EXPECT_EQ(t.recorder.log, std::vector<std::string>{"clear machine"});
  }
}

// A damaged saved game may name an item that does not exist: nothing changes.
TEST(SelectBetAmount, IgnoresAnIndexOutsideTheMenu) {
  TestGame t;
  SelectBetAmount(t.game, 3);
  SelectBetAmount(t.game, -1);
  EXPECT_EQ(t.s.betAmount, 1);
  EXPECT_EQ(t.s.betItem, 2);
  EXPECT_TRUE(t.recorder.log.empty());
}

// Borrowing adds the item's amount each time, without limit, and redraws the counters.
TEST(Borrow, AddsTheAmountWithoutLimit) {
  const int expected[] = {1000, 500, 250, 100, 50};
  for (int16_t i = 0; i < 5; ++i) {
    TestGame t;
    Borrow(t.game, i);
    Borrow(t.game, i);
    EXPECT_EQ(t.s.credits, 500 + 2 * expected[i]);
    EXPECT_EQ(t.recorder.log, (std::vector<std::string>{"counters", "counters"}));
  }
}

// A new game resets the money but keeps the wager on the table, the last wager and the spin count.
TEST(NewGame, KeepsAStakedWager) {
  TestGame t;
  t.s.credits = 20;
  t.s.wager = 7;
  t.s.lastWager = 3;
  t.s.spinCount = 12;
  t.s.bonusPool = 104.5f;
  t.s.maxWager = 0;
  t.s.collected = {0, 1, 1, 0, 1, 0, 1};
  ResetMoneyForNewGame(t.s);
  StartNewGameCredits(t.s);
  EXPECT_EQ(t.s.credits, 500);
  EXPECT_EQ(t.s.wager, 7);
  EXPECT_EQ(t.s.lastWager, 3);
  EXPECT_EQ(t.s.spinCount, 12);
  EXPECT_EQ(t.s.bonusPool, 100);
  EXPECT_EQ(t.s.maxWager, 50);
  EXPECT_FALSE(AllCollected(t.s));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.s.collected[static_cast<size_t>(k)], 0);
}

// The bonus pool's fractions pass into the credits and stay in every later comparison.
TEST(PayBonusPool, CarriesFractionsIntoTheCredits) {
  TestGame t;
  t.s.credits = 0;
  t.s.bonusPool = 103.7f;
  t.s.collected = {0, 1, 1, 1, 1, 1, 1};
  ASSERT_TRUE(AllCollected(t.s));
  PayBonusPool(t.s);
  EXPECT_EQ(t.s.credits, 103.7f);
  EXPECT_EQ(t.s.bonusPool, 100);
  EXPECT_FALSE(AllCollected(t.s));
}

}  // namespace
}  // namespace brainspin

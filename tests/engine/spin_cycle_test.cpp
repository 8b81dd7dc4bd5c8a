// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spin_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "engine/system_random.h"
#include "state/rules/money_rules.h"
#include "support/recorder.h"
#include "support/resident_memory.h"

namespace brainspin {
namespace {

using testing::TestGame;
using Log = std::vector<std::string>;

// Slot Only reel stops that show the pay line we want.
constexpr int16_t kNoWin[3] = {1, 2, 3};        // 2, 6, 0
constexpr int16_t kRowThree[3] = {13, 13, 16};  // 3, 3, 3

// A losing spin: stake, lock, banner, caption, animation, blanked values, losing sound, unlock.
TEST(Spin, LosingSpinRunsItsStepsInOrder) {
  TestGame t;
  t.s.lastWager = 5;
  t.RestOn(kNoWin[0], kNoWin[1], kNoWin[2]);
  Spin(t.game);
  EXPECT_EQ(t.recorder.log, (Log{"counters", "menus off", "banner stop", "spins caption", "animate", "payvalues 0-7 0",
                                 "sound losing", "menus on", "banner timer"}));
  EXPECT_EQ(t.s.credits, 495);
  EXPECT_EQ(t.s.wager, 0);
  EXPECT_EQ(t.s.bonusPool, 100.5f);
  EXPECT_EQ(t.s.spinReady, 1);
  EXPECT_EQ(t.s.winMultiplier, 0);
  EXPECT_EQ(t.s.spinCount, 1);
  EXPECT_EQ(t.random.reseeds, 1);
}

// A wager placed by Bet presses is spun as it is and becomes the last wager, staked again later.
TEST(Spin, BetPressesThenRestake) {
  TestGame t;
  t.s.wager = 7;
  t.s.credits = 493;
  t.RestOn(kNoWin[0], kNoWin[1], kNoWin[2]);
  Spin(t.game);
  EXPECT_EQ(t.s.lastWager, 7);
  EXPECT_EQ(t.s.credits, 493);
  EXPECT_EQ(t.recorder.log.front(), "menus off");  // nothing further staked
  Spin(t.game);
  EXPECT_EQ(t.s.credits, 486);
  EXPECT_EQ(t.s.lastWager, 7);
}

// A Slot Only win plays its row, collects the symbol, pays, redraws the counters and unlocks.
TEST(Spin, SlotOnlyWinIsPaidAtOnce) {
  TestGame t;
  t.s.lastWager = 2;
  t.RestOn(kRowThree[0], kRowThree[1], kRowThree[2]);
  Spin(t.game);
  EXPECT_EQ(t.recorder.log, (Log{"counters", "menus off", "banner stop", "spins caption", "animate", "payvalues 0-7 0",
                                 "payvalues 3-3 2", "sound row 3", "repaint", "counters", "menus on", "banner timer"}));
  EXPECT_EQ(t.s.winRow, 3);
  EXPECT_EQ(t.s.winMultiplier, 10);
  EXPECT_EQ(t.s.credits, 518);
  EXPECT_EQ(t.s.collected[3], 1);
  EXPECT_EQ(t.s.wager, 0);
}

// Each symbol's row collects that symbol, the last as well as the first, whether paid at once or,
// in Slot and Trivia, settled without a question; three wilds and the stake back collect none.
TEST(Spin, EachSymbolRowCollectsItsSymbol) {
  const struct {
    GameMode mode;
    std::array<int16_t, 3> stops;
    int16_t row;
  } cases[] = {
      {GameMode::SlotOnly, {3, 10, 17}, 0},    {GameMode::SlotOnly, {8, 19, 8}, 1},
      {GameMode::SlotOnly, {1, 12, 21}, 2},    {GameMode::SlotOnly, {13, 16, 27}, 3},
      {GameMode::SlotOnly, {4, 9, 18}, 4},     {GameMode::SlotOnly, {0, 5, 7}, 5},
      {GameMode::SlotOnly, {2, 6, 11}, 6},     {GameMode::SlotOnly, {3, 1, 2}, 7},
      {GameMode::SlotAndTrivia, {1, 0, 4}, 1}, {GameMode::SlotAndTrivia, {12, 26, 3}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " mode " << static_cast<int>(c.mode));
    TestGame t(c.mode);
    t.s.lastWager = 1;
    t.recorder.questionAvailable = false;
    t.RestOn(c.stops[0], c.stops[1], c.stops[2]);
    Spin(t.game);
    EXPECT_EQ(t.s.winRow, c.row);
    EXPECT_EQ(t.s.credits, 499 + TablesFor(c.mode).payTable[static_cast<size_t>(c.row)]);
    for (int16_t k = 1; k <= 6; ++k) EXPECT_EQ(t.s.collected[static_cast<size_t>(k)], k == c.row ? 1 : 0) << k;
  }
}

// Three wilds flash the lamp instead of a row sound, pay 40 times and collect nothing.
TEST(Spin, ThreeWildsFlashTheLamp) {
  TestGame t;
  t.s.lastWager = 1;
  t.RestOn(3, 10, 17);
  Spin(t.game);
  EXPECT_EQ(t.recorder.Only("flash").size(), 1u);
  EXPECT_TRUE(t.recorder.Only("sound row").empty());
  EXPECT_TRUE(t.recorder.Only("repaint").empty());
  EXPECT_EQ(t.s.winRow, 0);
  EXPECT_EQ(t.s.credits, 539);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.s.collected[static_cast<size_t>(k)], 0);
}

// The sixth symbol pays the row, then the whole pool (with its fraction), and starts a new pool;
// the machine stays locked until the pool is paid, the counters showing each payment.
TEST(Spin, SixthSymbolPaysTheBonusPool) {
  TestGame t;
  t.s.lastWager = 3;
  t.s.bonusPool = 103.4f;
  t.s.collected = {0, 1, 1, 0, 1, 1, 1};
  t.RestOn(kRowThree[0], kRowThree[1], kRowThree[2]);
  Spin(t.game);
  const double expected = 500.0 - 3 + 30 + static_cast<double>(static_cast<float>(static_cast<double>(103.4f) + 0.3));
  EXPECT_FLOAT_EQ(t.s.credits, static_cast<float>(expected));
  EXPECT_EQ(t.s.bonusPool, 100);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.s.collected[static_cast<size_t>(k)], 0);
  const Log tail(t.recorder.log.end() - 5, t.recorder.log.end());
  EXPECT_EQ(tail, (Log{"counters", "flash", "counters", "menus on", "banner timer"}));
}

// In Slot and Trivia a win is held for the question: the wager stays staked and the machine locked.
TEST(Spin, TriviaWinAsksAQuestion) {
  TestGame t(GameMode::SlotAndTrivia);
  t.s.lastWager = 10;
  t.RestOn(0, 0, 6);  // wild, wild, category strip stop 6 = symbol 3
  Spin(t.game);
  EXPECT_EQ(t.recorder.log, (Log{"counters", "menus off", "banner stop", "spins caption", "animate", "payvalues 1-6 0",
                                 "payvalues 3-3 10", "sound row 3", "ask 2", "banner timer"}));
  EXPECT_EQ(t.s.wager, 10);
  EXPECT_EQ(t.s.spinReady, 0);
  EXPECT_EQ(t.s.credits, 490);
}

// With no question to ask for the category, the trivia win is settled as in Slot Only.
TEST(Spin, TriviaWinWithoutAQuestionIsPaid) {
  TestGame t(GameMode::SlotAndTrivia);
  t.s.lastWager = 10;
  t.recorder.questionAvailable = false;
  t.RestOn(0, 0, 6);
  Spin(t.game);
  EXPECT_EQ(t.s.credits, 530);
  EXPECT_EQ(t.s.collected[3], 1);
  EXPECT_EQ(t.s.spinReady, 1);
  EXPECT_EQ(t.s.wager, 0);
}

// Pay line 0, 1, 2 is row 7 in Slot Only (the stake back) and no win in Slot and Trivia.
TEST(Spin, LoneWildOnReelZero) {
  TestGame slot;
  slot.s.lastWager = 4;
  slot.RestOn(3, 8, 12);  // 0, 1, 2
  Spin(slot.game);
  EXPECT_EQ(slot.s.winRow, 7);
  EXPECT_EQ(slot.s.credits, 500);

  TestGame trivia(GameMode::SlotAndTrivia);
  trivia.s.lastWager = 4;
  trivia.RestOn(0, 1, 5);  // 0, 1, category 2
  Spin(trivia.game);
  EXPECT_EQ(trivia.s.winMultiplier, 0);
  EXPECT_EQ(trivia.s.credits, 496);
}

// The third spin of a run switches Quick Help off; the fourth leaves it alone.
TEST(Spin, ThirdSpinHidesQuickHelp) {
  TestGame t;
  t.s.lastWager = 1;
  t.RestOn(kNoWin[0], kNoWin[1], kNoWin[2]);
  Spin(t.game);
  Spin(t.game);
  EXPECT_TRUE(t.recorder.Only("quick help").empty());
  Spin(t.game);
  EXPECT_EQ(t.recorder.Only("quick help"), Log{"quick help off"});
  EXPECT_FALSE(t.s.quickHelp);
  t.s.quickHelp = true;
  Spin(t.game);
  EXPECT_EQ(t.recorder.Only("quick help").size(), 1u);

  TestGame loaded;
  loaded.s.spinCount = 5;
  loaded.s.lastWager = 1;
  loaded.RestOn(kNoWin[0], kNoWin[1], kNoWin[2]);
  Spin(loaded.game);
  EXPECT_TRUE(loaded.recorder.Only("quick help").empty());
}

// Closing the window during the roll unwinds the spin without settling it.
TEST(Spin, ClosingDuringTheRollStopsAtOnce) {
  TestGame t;
  t.s.lastWager = 5;
  t.recorder.onAnimate = [&] { t.clock.closing = true; };
  Spin(t.game);
  EXPECT_EQ(t.recorder.log.back(), "animate");
  EXPECT_EQ(t.s.wager, 5);
}

// Auto play for 10,000 spins at Very Fast on a seeded generator and the fake clock: every call of
// Spin takes exactly its stakes and pays exactly its win and any bonus pool, borrowing keeps the
// game going, and memory stays flat.
TEST(Spin, AutoPlaySoakKeepsTheLedger) {
  TestGame t;
  SeededRandom random(20261221);
  t.game.ports.random = &random;
  t.s.frameDelay = 10;
  t.s.autoSpin = true;
  PlaceBet(t.game);
  ASSERT_EQ(t.s.wager, 1.0f);
  long warmed = -1;
  int calls = 0;
  while (t.s.spinCount < 10000) {
    if (t.s.credits < 60) Borrow(t.game, 0);
    const double before = static_cast<double>(t.s.credits) + static_cast<double>(t.s.wager);  // the table counts
    const double poolAtStart = static_cast<double>(t.s.bonusPool);
    const int32_t spinsBefore = t.s.spinCount;
    Spin(t.game);
    const int32_t spins = t.s.spinCount - spinsBefore;
    ASSERT_GE(spins, 1);
    // The first spin of the call stakes what is on the table; each further one the last wager.
    const double staked = 1.0 * spins;
    double paid = t.s.winMultiplier * 1.0;
    if (t.s.bonusPool == 100.0f && poolAtStart + 0.1 * spins > 100.0 + 1e-6 &&
        std::all_of(t.s.collected.begin(), t.s.collected.end(), [](int16_t c) { return c == 0; })) {
      paid += poolAtStart + 0.1 * spins;  // the pool, with the shares of this call's stakes
    }
    ASSERT_NEAR(static_cast<double>(t.s.credits), before - staked + paid, 0.011)
        << "call " << calls << ", " << spins << " spins";
    ASSERT_EQ(t.s.wager, 0.0f);
    ASSERT_TRUE(t.s.spinReady);
    t.recorder.Clear();
    if (++calls == 200) warmed = testing::ResidentKb();
  }
  if (testing::kResidentMemoryIsMeaningful) {
    ASSERT_GT(warmed, 0);
    EXPECT_LT(testing::ResidentKb() - warmed, 2048) << "kB grown over the soak";
  }
}

}  // namespace
}  // namespace brainspin

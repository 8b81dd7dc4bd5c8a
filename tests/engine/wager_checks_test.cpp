// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/spin_cycle.h"
#include "support/recorder.h"

namespace brainspin {
namespace {

using testing::TestGame;

struct Refusal {
  const char* name;
  float credits;
  float wager;
  float lastWager;
  float betAmount;
  bool bet;  // a Bet press, else a Spin press
  const char* message;
};

bool SameMoney(const GameState& a, const GameState& b) {
  return a.credits == b.credits && a.wager == b.wager && a.lastWager == b.lastWager && a.bonusPool == b.bonusPool &&
         a.spinCount == b.spinCount && a.spinReady == b.spinReady;
}

// Each refusal shows its message and title, exactly, and leaves every field as it was.
TEST(WagerChecks, RefusalsShowTheirMessageAndChangeNothing) {
  const Refusal cases[] = {
      {"bet beyond credits", 3, 0, 0, 5, true, "Wager Not Allowed|You cannot wager more credits than you have!"},
      {"fraction short of a bet", 0.7f, 0, 0, 1, true,
       "Wager Not Allowed|You cannot wager more credits than you have!"},
      {"bet beyond the maximum", 100, 49, 0, 2, true, "Wager Not Allowed|The maximum wager per spin is $50."},
      {"first spin, nothing staked", 500, 0, 0, 1, false, "No Wager Placed|Place a bet before spinning!"},
      {"last wager beyond credits", 30, 0, 50, 1, false,
       "Invalid Wager|Your last wager is more than your available credits!  You need to borrow more "
       "credits or place a new wager."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.s.credits = c.credits;
    t.s.wager = c.wager;
    t.s.lastWager = c.lastWager;
    t.s.betAmount = c.betAmount;
    const GameState before = t.s;
    c.bet ? PlaceBet(t.game) : Spin(t.game);
    EXPECT_EQ(t.recorder.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(t.recorder.log.size(), 1u);
    EXPECT_TRUE(SameMoney(before, t.s));
  }
}

// While a spin runs or a question is open, Bet and Spin do nothing at all.
TEST(WagerChecks, BusyMachineIgnoresPresses) {
  TestGame t;
  t.s.spinReady = 0;
  t.s.wager = 5;
  const GameState before = t.s;
  PlaceBet(t.game);
  Spin(t.game);
  EXPECT_TRUE(t.recorder.log.empty());
  EXPECT_TRUE(SameMoney(before, t.s));
}

// A Bet press moves the bet amount into the wager, feeds the pool and redraws the counters.
TEST(PlaceBet, StakesTheBetAmount) {
  TestGame t;
  t.s.betAmount = 5;
  t.s.credits = 5;
  PlaceBet(t.game);
  EXPECT_EQ(t.s.credits, 0);
  EXPECT_EQ(t.s.wager, 5);
  EXPECT_EQ(t.s.bonusPool, 100.5f);
  EXPECT_EQ(t.recorder.log, (std::vector<std::string>{"sound coin", "counters"}));
}

// Ten presses at $5 reach the maximum: the pool rises by exactly 5 and the tenth press spins.
TEST(PlaceBet, ReachingTheMaximumSpins) {
  TestGame t;
  t.s.betAmount = 5;
  t.RestOn(1, 2, 3);  // 2, 6, 0 on the Slot Only reels: no win
  for (int i = 0; i < 9; ++i) PlaceBet(t.game);
  EXPECT_EQ(t.s.wager, 45);
  EXPECT_TRUE(t.recorder.Only("animate").empty());
  PlaceBet(t.game);
  EXPECT_EQ(t.s.bonusPool, 105);
  EXPECT_EQ(t.s.lastWager, 50);
  EXPECT_EQ(t.s.credits, 450);
  EXPECT_EQ(t.s.spinCount, 1);
  EXPECT_EQ(t.recorder.Only("animate").size(), 1u);
}

// With a wager of 49, a $1 press brings it to 50 and starts the spin without a Spin press.
TEST(PlaceBet, OneMoreCreditToTheMaximumSpins) {
  TestGame t;
  t.s.wager = 49;
  t.RestOn(1, 2, 3);
  PlaceBet(t.game);
  EXPECT_EQ(t.s.lastWager, 50);
  EXPECT_EQ(t.s.spinCount, 1);
}

}  // namespace
}  // namespace brainspin

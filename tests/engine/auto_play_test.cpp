// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/spin_cycle.h"
#include "support/recorder.h"

namespace brainspin {
namespace {

using testing::TestGame;

// With Auto Play on, losing spins follow each other until one wins; that spin restarts the banner.
TEST(AutoPlay, ChainEndsAtTheFirstWin) {
  TestGame t;
  t.s.autoSpin = true;
  t.s.lastWager = 1;
  int spins = 0;
  t.recorder.onAnimate = [&] {
    ++spins;
    if (spins < 4) {
      t.s.reelStops = {1, 2, 3};  // no win
    } else {
      t.s.reelStops = {13, 13, 16};  // row 3
    }
  };
  Spin(t.game);
  EXPECT_EQ(spins, 4);
  EXPECT_EQ(t.s.spinCount, 4);
  EXPECT_EQ(t.recorder.Only("banner timer").size(), 1u);
  EXPECT_EQ(t.s.credits, 500 - 4 + 10);
}

// A chain whose next stake is refused ends with "Invalid Wager" and leaves the banner stopped.
TEST(AutoPlay, ChainEndsAtARefusedStake) {
  TestGame t;
  t.s.autoSpin = true;
  t.s.credits = 8;
  t.s.lastWager = 5;
  t.RestOn(1, 2, 3);
  Spin(t.game);
  EXPECT_EQ(t.s.spinCount, 1);
  EXPECT_EQ(t.s.credits, 3);
  EXPECT_EQ(t.recorder.messages.size(), 1u);
  EXPECT_EQ(t.recorder.messages[0].substr(0, 14), "Invalid Wager|");
  EXPECT_TRUE(t.recorder.Only("banner timer").empty());
}

// Switching Auto Play off during a spin lets that spin settle and ends the chain.
TEST(AutoPlay, SwitchedOffMidSpin) {
  TestGame t;
  t.s.autoSpin = true;
  t.s.lastWager = 1;
  int spins = 0;
  t.recorder.onAnimate = [&] {
    ++spins;
    t.s.reelStops = {1, 2, 3};
    if (spins == 2) ToggleAutoSpin(t.game);
  };
  Spin(t.game);
  EXPECT_EQ(spins, 2);
  EXPECT_FALSE(t.s.autoSpin);
  EXPECT_EQ(t.s.wager, 0);
  EXPECT_EQ(t.s.spinReady, 1);
  EXPECT_EQ(t.recorder.Only("banner timer").size(), 1u);
}

// A long losing chain runs in a loop: ten thousand spins do not deepen the stack.
TEST(AutoPlay, LongChainDoesNotRecurse) {
  TestGame t;
  t.s.autoSpin = true;
  t.s.lastWager = 1;
  t.s.credits = 10000;
  t.RestOn(1, 2, 3);
  Spin(t.game);
  EXPECT_EQ(t.s.spinCount, 10000);
  EXPECT_EQ(t.s.credits, 0);
  EXPECT_EQ(t.recorder.messages.size(), 1u);
}

}  // namespace
}  // namespace brainspin

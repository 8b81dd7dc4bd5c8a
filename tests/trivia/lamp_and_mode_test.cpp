// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "round_fakes.h"
#include "trivia/credit_format.h"
#include "trivia/game_mode.h"
#include "trivia/lamp_flash.h"

namespace brainspin::testing {
namespace {

// 60 steps at least 46 ms apart, a chime before steps 1, 13, 25, 37 and 49, the lit pictures
// alternating (2 after an odd step, 1 after an even one), the unlit lamp last; no window events.
TEST(FlashLamp, SixtyStepsWithChimes) {
  TestGame t;
  FakeLamp lamp(t.recorder, t.clock);
  // A clock that sometimes oversleeps must not change the count or the spacing.
  int wait = 0;
  t.clock.onWait = [&] { t.clock.now += (++wait % 7 == 0) ? 13 : 0; };
  FlashLamp(t.game, lamp);
  ASSERT_EQ(lamp.pictures.size(), 61u);
  for (size_t i = 0; i < 60; ++i) {
    EXPECT_EQ(lamp.pictures[i], (i + 1) % 2 == 0 ? 1 : 2) << i;
    if (i > 0) {
      EXPECT_GE(lamp.times[i] - lamp.times[i - 1], 46) << i;
    }
  }
  EXPECT_EQ(lamp.pictures.back(), 0);
  EXPECT_EQ(t.clock.eventRuns, 0);
  // Each chime comes right before the picture of the step it belongs to.
  std::vector<size_t> chimedSteps;
  size_t step = 0;
  for (size_t i = 0; i < t.recorder.log.size(); ++i) {
    if (t.recorder.log[i] == "sound lamp") chimedSteps.push_back(step);
    if (t.recorder.log[i].rfind("lamp ", 0) == 0) ++step;
  }
  EXPECT_EQ(chimedSteps, (std::vector<size_t>{0, 12, 24, 36, 48}));
}

// Closing the window ends the flash at once.
TEST(FlashLamp, ReturnsWhenClosing) {
  TestGame t;
  FakeLamp lamp(t.recorder, t.clock);
  int waits = 0;
  t.clock.onWait = [&] { t.clock.closing = ++waits == 10; };
  FlashLamp(t.game, lamp);
  EXPECT_LT(lamp.pictures.size(), 12u);
}

// Options > Game Mode installs the mode's reels and repaints; Difficulty only sets itself;
// indexes outside the menus change nothing.
TEST(GameModeMenu, ModeAndDifficulty) {
  struct Case {
    int16_t index;
    GameMode mode;
    Difficulty difficulty;
    bool changes;
  };
  const Case cases[] = {
      {0, GameMode::SlotOnly, Difficulty::Hard, true},
      {1, GameMode::SlotAndTrivia, Difficulty::Easy, true},
      {2, GameMode::SlotOnly, Difficulty::Hard, false},
      {-1, GameMode::SlotOnly, Difficulty::Hard, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TestGame t(GameMode::SlotOnly);
    t.s.gameMode = c.changes ? (c.mode == GameMode::SlotOnly ? GameMode::SlotAndTrivia : GameMode::SlotOnly) : c.mode;
    t.s.difficulty =
        c.changes ? (c.difficulty == Difficulty::Hard ? Difficulty::Easy : Difficulty::Hard) : c.difficulty;
    SetGameMode(t.game, c.index);
    SetDifficulty(t.game, c.index);
    EXPECT_EQ(t.s.gameMode, c.mode);
    EXPECT_EQ(t.s.difficulty, c.difficulty);
    EXPECT_EQ(t.recorder.log,
              c.changes ? (std::vector<std::string>{"load reels", "repaint"}) : std::vector<std::string>{});
    EXPECT_EQ(DifficultyMenuEnabled(t.s), c.mode == GameMode::SlotAndTrivia);
  }
}

// "###,##0": whole credits, rounded half away from zero, thousands separated.
TEST(FormatCredits, Pattern) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {50, "50"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {2.5, "3"},
      {0.4, "0"},
      {-0.4, "0"},
      {-1234.5, "-1,235"},
      {999999.5, "1,000,000"},
      {12345.49, "12,345"},
      {1e20, "100,000,000,000,000,000,000"},
      {std::nan(""), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(FormatCredits(amount), text) << amount;
}

}  // namespace
}  // namespace brainspin::testing

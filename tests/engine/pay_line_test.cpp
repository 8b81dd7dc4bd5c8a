// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pay_line.h"

#include <gtest/gtest.h>

namespace brainspin {
namespace {

struct LineCase {
  PayLine line;
  GameMode mode;
  int expectedRow;  // -1: no win
};

constexpr GameMode kSlot = GameMode::SlotOnly;
constexpr GameMode kTrivia = GameMode::SlotAndTrivia;

// Every row of both modes, and the near misses that must not win.
TEST(FindPayRow, MatchesTheTableInOrder) {
  const LineCase cases[] = {
      {{0, 0, 0}, kSlot, 0},    {{1, 1, 1}, kSlot, 1},   {{0, 2, 0}, kSlot, 2},    {{0, 0, 3}, kSlot, 3},
      {{4, 0, 4}, kSlot, 4},    {{5, 0, 5}, kSlot, 5},   {{6, 6, 0}, kSlot, 6},    {{0, 1, 2}, kSlot, 7},
      {{0, 6, 5}, kSlot, 7},    {{5, 5, 6}, kSlot, -1},  {{1, 0, 2}, kSlot, -1},   {{6, 6, 5}, kSlot, -1},
      {{0, 0, 4}, kTrivia, 4},  {{1, 0, 1}, kTrivia, 1}, {{0, 6, 6}, kTrivia, 6},  {{2, 2, 2}, kTrivia, 2},
      {{0, 1, 2}, kTrivia, -1}, {{0, 0, 0}, kTrivia, 0}, {{3, 4, 3}, kTrivia, -1},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.line[0] << c.line[1] << c.line[2] << " mode " << static_cast<int>(c.mode));
    const auto row = FindPayRow(c.line, c.mode);
    EXPECT_EQ(row.has_value() ? *row : -1, c.expectedRow);
  }
}

// The pay line reads reel 2 from the category strip in Slot and Trivia only.
TEST(ReadPayLine, ReelTwoFollowsTheMode) {
  GameState s;
  s.reelStrip = kSlotOnlyTables.reelStrip;
  s.categoryStrip = kTriviaTables.categoryStrip;
  s.reelStops = {0, 1, 2};
  s.gameMode = GameMode::SlotOnly;
  EXPECT_EQ(ReadPayLine(s), (PayLine{5, 2, 6}));
  s.gameMode = GameMode::SlotAndTrivia;
  EXPECT_EQ(ReadPayLine(s), (PayLine{5, 2, 5}));
}

}  // namespace
}  // namespace brainspin

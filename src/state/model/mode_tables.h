// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace brainspin {

enum class GameMode : int16_t { SlotOnly = 0, SlotAndTrivia = 1 };
enum class Difficulty : int16_t { Hard = 0, Easy = 1 };

constexpr int kReelCount = 3;
constexpr int kStopCount = 28;
constexpr int kPayRowCount = 8;
constexpr int kStripPitch = 66;                       // pixels from one stop to the next
constexpr int kStripTurn = kStopCount * kStripPitch;  // 1848: one turn of a strip

// Symbol codes on the reels and in the pay table.
constexpr int16_t kWild = 0;
constexpr int16_t kAnySymbol = 7;

// The rules of one game mode: what the reels carry and what each pay-table row pays.
struct ModeTables {
  std::array<int16_t, kStopCount> reelStrip;
  std::array<int16_t, kStopCount> categoryStrip;  // reel 2 in Slot and Trivia; unused in Slot Only
  std::array<int16_t, kPayRowCount> payTable;
  bool usesCategoryStrip;
  int16_t firstShownRow;  // the pay-table rows the machine shows: all eight, or the six symbols'
  int16_t lastShownRow;
};

constexpr ModeTables kSlotOnlyTables{
    {5, 2, 6, 0, 4, 5, 6, 5, 1, 4, 0, 6, 2, 3, 5, 6, 3, 0, 4, 1, 6, 2, 4, 6, 0, 5, 6, 3},
    {},
    {40, 15, 12, 10, 5, 3, 2, 1},
    false,
    0,
    7,
};

// Reel 2 rests on the category strip in trivia mode, which has no wild, so rows 0 and 7 cannot occur.
constexpr ModeTables kTriviaTables{
    {0, 1, 0, 2, 0, 3, 0, 0, 4, 0, 5, 0, 6, 0, 0, 1, 0, 2, 0, 3, 0, 0, 4, 0, 5, 0, 6, 0},
    {3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
    {0, 5, 5, 4, 4, 4, 4, 0},
    true,
    1,
    6,
};

constexpr const ModeTables& TablesFor(GameMode mode) {
  return mode == GameMode::SlotOnly ? kSlotOnlyTables : kTriviaTables;
}

}  // namespace brainspin

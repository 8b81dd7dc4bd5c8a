// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/files/fixed_field.h"
#include "state/words/words.h"

namespace brainspin {

// The saved-game file of a set holds ten slots; each slot is one 481-byte record followed by
// carriage return and line feed.
constexpr int kSaveSlotCount = 10;
constexpr size_t kSavedGameRecordSize = 481;
constexpr size_t kSaveSlotSize = kSavedGameRecordSize + 2;
constexpr size_t kSaveFileSize = kSaveSlotSize * kSaveSlotCount;  // 4830

enum class SaveField : int {
  Name,
  Credits,
  BonusPool,
  SpinCount,
  LastWager,
  Collected1,  // flags 1 to 6 follow one another
  Collected2,
  Collected3,
  Collected4,
  Collected5,
  Collected6,
  BetItem,
  GameMode,
  Difficulty,
  DigitColor,
  SpinSpeed,
  Reserved,
};

// SavedGameRecord: the one description of a slot's record, used by its reader and its writer.
inline constexpr std::array<FixedField, 17> kSavedGameRecord{{
    {"game name", 0, 40},
    {"credits", 40, 10},
    {"bonus pool", 50, 10},
    {"spin count", 60, 6},
    {"last wager", 66, 3},
    {"collected 1", 69, 1},
    {"collected 2", 70, 1},
    {"collected 3", 71, 1},
    {"collected 4", 72, 1},
    {"collected 5", 73, 1},
    {"collected 6", 74, 1},
    {"bet item", 75, 2},
    {"game mode", 77, 1},
    {"difficulty", 78, 1},
    {"digit colour", 79, 1},
    {"spin speed", 80, 1},
    {"reserved", 81, 400},
}};

constexpr bool FieldsFillRecord() {
  size_t next = 0;
  for (const FixedField& field : kSavedGameRecord) {
    if (field.offset != next) return false;
    next += field.width;
  }
  return next == kSavedGameRecordSize;
}
static_assert(FieldsFillRecord(), "the fields of a saved game lie end to end over the whole record");

constexpr const FixedField& FieldOf(SaveField field) { return kSavedGameRecord[static_cast<size_t>(field)]; }
// Collected flag 1 to 6.
constexpr SaveField CollectedField(int flag) {
  return static_cast<SaveField>(static_cast<int>(SaveField::Collected1) + flag - 1);
}

constexpr size_t SlotOffset(int slot) { return kSaveSlotSize * static_cast<size_t>(slot); }

// "######0.00": rounded to two decimals, "." as the decimal point whatever the locale, no
// padding. A value too large for `width` characters is written as the largest one that fits.
std::string FormatMoneyField(double value, size_t width);
// "#####0", "##0", "0": rounded to a whole number, clamped to what `width` characters hold.
std::string FormatWholeField(double value, size_t width);

// The leading number of a field; a field without one reads as 0.
double NumberField(std::string_view record, SaveField field);

// "Game Slot #1" to "Game Slot #10", for slot index 0 to 9.
// A new slot's name: "Game Slot #1" for slot 0. Written into the file in these English words; the
// dialog shows a slot still of that name in the player's language.
inline constexpr const char* kDefaultSlotName = TR_NOOP("SavedGames", "Game Slot #%1");
std::string DefaultSlotName(int slot);
// The record a new file holds in `slot`: a fresh game with bet amount "$2".
std::string DefaultSavedGameRecord(int slot);
// A whole new file: the ten default records, each followed by its line end.
std::string DefaultSaveFile();

}  // namespace brainspin

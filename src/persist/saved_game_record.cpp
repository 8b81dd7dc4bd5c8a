// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/saved_game_record.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace brainspin {
namespace {

// Builds the text of saved-game records and reads numbers back from them. The formatters round and
// clamp a value to a range derived from the field width. A default record starts as spaces with
// the starting values written over it, and a new file is ten of these joined with line ends.
std::string Decimal(long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

long long PowerOfTen(size_t exponent) {
  long long result = 1;
  for (size_t i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// Rounds half away from zero, after clamping to [lowest, highest] so that nothing overflows.
long long RoundClamped(double value, long long lowest, long long highest) {
  // NaN compares false with everything, so it would pass both clamps and reach llround, which has
  // no defined result for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(highest)) return highest;
  if (value <= static_cast<double>(lowest)) return lowest;
  return std::llround(value);
}

}  // namespace

std::string FormatMoneyField(double value, size_t width) {
  // width - 1 digits around the point; a minus sign takes one of them.
  const long long highest = PowerOfTen(width - 1) - 1;
  const long long lowest = -(PowerOfTen(width - 2) - 1);
  const long long cents = RoundClamped(value * 100.0, lowest, highest);
  const long long whole = std::llabs(cents) / 100;
  const long long fraction = std::llabs(cents) % 100;
  // The sign comes from cents because whole loses it: -50 cents has a whole part of 0 but must
  // read "-0.50".
  std::string text = cents < 0 ? "-" : "";
  text += Decimal(whole);
  text += '.';
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
  return text;
}

std::string FormatWholeField(double value, size_t width) {
  const long long highest = PowerOfTen(width) - 1;
  // A minus sign costs one character: width 3 spans -99 to 999, and width 1 has no room for it.
  const long long lowest = width > 1 ? -(PowerOfTen(width - 1) - 1) : 0;
  return Decimal(RoundClamped(value, lowest, highest));
}

double NumberField(std::string_view record, SaveField field) {
  return LeadingNumber(ReadField(record, FieldOf(field))).value_or(0.0);
}

std::string DefaultSlotName(int slot) { return Fill(kDefaultSlotName, {Decimal(slot + 1)}); }

std::string DefaultSavedGameRecord(int slot) {
  std::string record(kSavedGameRecordSize, ' ');
  const auto set = [&](SaveField field, std::string_view text) { WriteField(record, FieldOf(field), text); };
  set(SaveField::Name, DefaultSlotName(slot));
  set(SaveField::Credits, "500");
  set(SaveField::BonusPool, "100");
  set(SaveField::SpinCount, "0");
  set(SaveField::LastWager, "0");
  for (int flag = 1; flag <= 6; ++flag) set(CollectedField(flag), "0");
  set(SaveField::BetItem, "1");
  set(SaveField::GameMode, "1");
  set(SaveField::Difficulty, "1");
  set(SaveField::DigitColor, "2");
  set(SaveField::SpinSpeed, "1");
  return record;
}

std::string DefaultSaveFile() {
  std::string file;
  file.reserve(kSaveFileSize);
  // SlotOffset counts 483 bytes per slot, line end included, so slot 2 starts at byte 966.
  for (int slot = 0; slot < kSaveSlotCount; ++slot) file += DefaultSavedGameRecord(slot) + "\r\n";
  return file;
}

}  // namespace brainspin

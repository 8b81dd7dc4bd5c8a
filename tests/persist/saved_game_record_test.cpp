// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/saved_game_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/scoped_locale.h"

namespace brainspin {
namespace {

// Numbers are written with "." and rounded as the fields say; a value too large for its field is
// written as the largest the field holds rather than cut to its first digits.
TEST(SavedGameRecord, NumberFormats) {
  const testing::ScopedLocale comma("de_DE.UTF-8");
  ASSERT_TRUE(comma.ok());
  struct Case {
    double value;
    size_t width;
    bool money;
    const char* text;
  };
  const Case cases[] = {
      {500, 10, true, "500.00"},
      {1234.5, 10, true, "1234.50"},
      {0.05, 10, true, "0.05"},
      {static_cast<double>(0.05f), 10, true, "0.05"},
      {0, 10, true, "0.00"},
      {0.004, 10, true, "0.00"},
      {99.996, 10, true, "100.00"},
      {-3.5, 10, true, "-3.50"},
      {-0.001, 10, true, "0.00"},
      {12345678.9, 10, true, "9999999.99"},
      {9999999.996, 10, true, "9999999.99"},
      {-5e9, 10, true, "-999999.99"},
      {std::nan(""), 10, true, "0.00"},
      {42, 6, false, "42"},
      {2.5, 3, false, "3"},
      {999999, 6, false, "999999"},
      {1234567, 6, false, "999999"},
      {1000, 3, false, "999"},
      {-150, 3, false, "-99"},
      {12, 1, false, "9"},
      {-5, 1, false, "0"},
      {std::nan(""), 6, false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.money ? FormatMoneyField(c.value, c.width) : FormatWholeField(c.value, c.width), c.text);
  }
}

// A field reads as its leading number, and as 0 when it holds none.
TEST(SavedGameRecord, NumberFieldReadsLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"1234.50   ", 1234.5}, {"  42xyz   ", 42}, {"abc       ", 0}, {"          ", 0}, {"-7        ", -7},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::string record(kSavedGameRecordSize, ' ');
    WriteField(record, FieldOf(SaveField::Credits), text);
    EXPECT_DOUBLE_EQ(NumberField(record, SaveField::Credits), expected);
  }
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/classic_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "support/scoped_locale.h"

namespace brainspin {
namespace {

// Numbers are written with "." and no groups in every locale, rounded as printf rounds the exact
// binary value (0.125 to even, 2.675 is a little below), and the largest double whole.
TEST(ClassicNumber, WrittenTheSameInEveryLocale) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } fixed[] = {
      {500, 2, "500.00"},
      {1234.5, 2, "1234.50"},
      {0.125, 2, "0.12"},
      {2.675, 2, "2.67"},
      {-0.05, 2, "-0.05"},
      {-3.5, 0, "-4"},
      {1e20, 0, "100000000000000000000"},
      {0.1, 6, "0.100000"},
  };
  const struct {
    double value;
    int precision;
    const char* text;
  } general[] = {
      {1, 15, "1"}, {0.1, 15, "0.1"}, {1e100, 15, "1e+100"}, {123456789012345678.0, 15, "1.23456789012346e+17"}};
  for (const char* name : testing::kFileLocales) {
    const testing::ScopedLocale locale(name);
    ASSERT_TRUE(locale.ok());
    for (const auto& c : fixed) EXPECT_EQ(FixedDecimals(c.value, c.decimals), c.text) << name << " " << c.value;
    for (const auto& c : general) EXPECT_EQ(GeneralDigits(c.value, c.precision), c.text) << name << " " << c.value;
    EXPECT_EQ(FixedDecimals(DBL_MAX, 2).size(), 309u + 3u) << name;
  }
}

// A number is read whole, in the one form files use; anything else is malformed rather than
// half read, and a number beyond a double is told from one too small to matter.
TEST(ClassicNumber, ReadTheSameInEveryLocale) {
  const struct {
    const char* text;
    DecimalRead result;
    double value;
  } cases[] = {
      {"12", DecimalRead::Ok, 12},
      {"-0.5", DecimalRead::Ok, -0.5},
      {"+3.", DecimalRead::Ok, 3},
      {".25", DecimalRead::Ok, 0.25},
      {"1e-3", DecimalRead::Ok, 0.001},
      {"1.5E+2", DecimalRead::Ok, 150},
      {"1e-999", DecimalRead::Ok, 0},
      {"0.0000001e-400", DecimalRead::Ok, 0},
      {"1e999", DecimalRead::TooLarge, 0},
      {"-1e999", DecimalRead::TooLarge, 0},
      {"0.001e312", DecimalRead::TooLarge, 0},
      {"1,5", DecimalRead::Malformed, 0},
      {"1.234,5", DecimalRead::Malformed, 0},
      {" 1", DecimalRead::Malformed, 0},
      {"1 ", DecimalRead::Malformed, 0},
      {"", DecimalRead::Malformed, 0},
      {"-", DecimalRead::Malformed, 0},
      {".", DecimalRead::Malformed, 0},
      {"+-1", DecimalRead::Malformed, 0},
      {"1e", DecimalRead::Malformed, 0},
      {"0x10", DecimalRead::Malformed, 0},
      {"inf", DecimalRead::Malformed, 0},
      {"nan", DecimalRead::Malformed, 0},
  };
  for (const char* name : testing::kFileLocales) {
    const testing::ScopedLocale locale(name);
    ASSERT_TRUE(locale.ok());
    for (const auto& c : cases) {
      double value = 0;
      EXPECT_EQ(ReadDecimal(c.text, value), c.result) << name << " '" << c.text << "'";
      if (c.result == DecimalRead::Ok) {
        EXPECT_EQ(value, c.value) << name << " '" << c.text << "'";
      }
    }
  }
}

}  // namespace
}  // namespace brainspin

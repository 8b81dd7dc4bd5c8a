// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "render/graphics.h"
#include "render/led_digits.h"

namespace brainspin {
namespace {

// The digit cell drawn out: which segment each pixel belongs to.
constexpr const char* kCellPicture[21] = {
    "................", "................", "...aaaaaaaaaa...", "..f.aaaaaaaa.b..", "..ff.aaaaaa.bb..",
    "..fff......bbb..", "..fff......bbb..", "..fff......bbb..", "..fff......bbb..", "..ff.gggggg.bb..",
    "....gggggggg....", "..ee.gggggg.cc..", "..eee......ccc..", "..eee......ccc..", "..eee......ccc..",
    "..eee......ccc..", "..ee.dddddd.cc..", "..e.dddddddd.c..", "...dddddddddd...", "................",
    "................"};
constexpr const char* kPointPicture[21] = {".....", ".....", ".....", ".....", ".....", ".....", ".....",
                                           ".....", ".....", ".....", ".....", ".....", ".....", ".....",
                                           ".....", ".#...", "###..", "###..", ".#...", ".....", "....."};
constexpr const char* kLit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

struct StripCase {
  int index;
  const char* caption;
  QRgb bright;
  QRgb dark;
  int16_t captionColor;
};
const StripCase kStrips[] = {
    {0, "&Blue", 0xFF0000FF, 0xFF000080, 12},   {1, "&Cyan", 0xFF00FFFF, 0xFF008080, 9},
    {2, "&Green", 0xFF00FF00, 0xFF008000, 12},  {3, "&Purple", 0xFFFF00FF, 0xFF800080, 15},
    {4, "&Red", 0xFFFF0000, 0xFF800000, 10},    {5, "&White", 0xFFFFFFFF, 0xFF808080, 9},
    {6, "&Yellow", 0xFFFFFF00, 0xFF808000, 12},
};

// The colour a strip pixel must have: segments lit or unlit per digit, the blank all unlit, the
// point lit, everything else black.
QRgb Expected(int x, int y, QRgb bright, QRgb dark) {
  if (x >= 176) return kPointPicture[y][x - 176] == '#' ? bright : 0xFF000000;
  const char segment = kCellPicture[y][x % 16];
  if (segment == '.') return 0xFF000000;
  const int cell = x / 16;
  if (cell == 10) return dark;
  return std::string(kLit[cell]).find(segment) != std::string::npos ? bright : dark;
}

// Every pixel of all seven strips, their colours and their caption colours.
TEST(DigitStrips, EveryPixelOfEveryStrip) {
  Graphics graphics;
  for (const StripCase& c : kStrips) {
    SCOPED_TRACE(c.caption);
    const DigitColorChoice& colors = kDigitColorChoices[static_cast<size_t>(c.index)];
    EXPECT_STREQ(colors.caption, c.caption);
    EXPECT_EQ(colors.captionColor, c.captionColor);
    const Surface& strip = graphics.DigitStrip(c.index);
    ASSERT_EQ(strip.width(), 181);
    ASSERT_EQ(strip.height(), 21);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 181; ++x) {
        if (strip.Pixel(x, y) == Expected(x, y, c.bright, c.dark)) continue;
        if (wrong++ == 0) first = "first at x " + std::to_string(x) + " y " + std::to_string(y);
      }
    }
    EXPECT_EQ(wrong, 0) << first;
  }
}

// Start-up shows the green strip; a colour outside the menu leaves the strip alone.
TEST(DigitStrips, DigitsFollowTheChosenStrip) {
  Graphics graphics;
  EXPECT_EQ(graphics.Digits().image(), graphics.DigitStrip(2).image());
  graphics.UseDigitStrip(3);
  EXPECT_EQ(graphics.Digits().image(), graphics.DigitStrip(3).image());
  graphics.UseDigitStrip(7);
  graphics.UseDigitStrip(-1);
  EXPECT_EQ(graphics.Digits().image(), graphics.DigitStrip(3).image());
}

}  // namespace
}  // namespace brainspin

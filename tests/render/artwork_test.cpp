// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRect>
#include <string>

#include "render/graphics.h"
#include "render/machine_art.h"
#include "render/symbol_art.h"

namespace brainspin {
namespace {

constexpr QRgb kGrey = 0xFFA6A6A6;
constexpr QRgb kBackground = 0xFF808080;

struct SizeCase {
  const char* name;
  const Surface& surface;
  int width;
  int height;
};

// Every picture at its size, in the fast format.
TEST(Artwork, EverySurfaceAtItsSize) {
  Graphics g;
  const SizeCase cases[] = {
      {"Grey", g.Grey(), 10, 20},
      {"Banner", g.Banner(), 65, 20},
      {"Handle(0)", g.Lever(), 101, 226},
      {"Handle(1)", g.LeverBlank(), 101, 72},
      {"SlotWheel", g.SlotWheel(), 64, 1980},
      {"ThirdWheel", g.ThirdWheel(), 64, 1980},
      {"Digits", g.Digits(), 181, 21},
      {"Lamp(0)", g.Lamp(0), 32, 41},
      {"Lamp(1)", g.Lamp(1), 32, 41},
      {"Lamp(2)", g.Lamp(2), 32, 41},
      {"cabinet", g.Cabinet(), 345, 522},
      {"title", g.TitlePicture(), 200, 127},
      {"Picture2", g.LargeSymbols(), 192, 192},
      {"Picture3", g.SmallSymbols(), 96, 96},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.surface.width(), c.width);
    EXPECT_EQ(c.surface.height(), c.height);
    EXPECT_EQ(c.surface.image().format(), QImage::Format_RGB32);
  }
  EXPECT_EQ(g.Grey().Pixel(9, 19), kGrey);
  EXPECT_EQ(g.Banner().Pixel(64, 19), 0xFFFFFFFFu);
  EXPECT_EQ(g.SlotWheel().Pixel(63, 1979), 0xFFFFFFFFu);
  for (int y = 0; y < 72; y += 7) EXPECT_EQ(g.LeverBlank().Pixel(y % 101, y), kBackground);
}

// In the pay table each small icon covers the right 4 pixels of the one before: no small symbol
// of any sheet the game draws has anything of its picture there.
TEST(Artwork, SmallSymbolsKeepClearOfTheCoveredEdge) {
  for (const SymbolSet set : kAllSymbolSets) {
    const QImage sheet = BuildSymbolSheet(set, kSmallCell);
    for (int symbol = 0; symbol < kSymbolPictureCount; ++symbol) {
      const int left = kSmallCell * (symbol % kSheetCells);
      const int top = kSmallCell * (symbol / kSheetCells);
      int marked = 0;
      for (int y = top; y < top + kSmallCell; ++y) {
        for (int x = left + kSmallCell - 4; x < left + kSmallCell; ++x) marked += sheet.pixel(x, y) != 0xFFFFFFFFu;
      }
      EXPECT_EQ(marked, 0) << SheetStem(set) << " symbol " << symbol;
    }
  }
}

bool AllOf(const Surface& s, const QRect& area, QRgb color) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (s.Pixel(x, y) != color) return false;
    }
  }
  return true;
}

// The cabinet's regions that drawing positions depend on keep their exact colours.
TEST(Artwork, CabinetRegionsAreExact) {
  Graphics g;
  const Surface& c = g.Cabinet();
  EXPECT_TRUE(AllOf(c, QRect(30, 49, 306, 27), kGrey));   // top band
  EXPECT_TRUE(AllOf(c, QRect(30, 222, 306, 20), kGrey));  // banner band
  const int windows[] = {44, 139, 234};
  for (const int x : windows) {
    EXPECT_TRUE(AllOf(c, QRect(x, 83, 87, 132), 0xFFFFFFFF)) << x;
    EXPECT_TRUE(AllOf(c, QRect(x - 1, 82, 89, 1), 0xFF000000)) << x;
    EXPECT_TRUE(AllOf(c, QRect(x - 1, 215, 89, 1), 0xFF000000)) << x;
    EXPECT_TRUE(AllOf(c, QRect(x - 1, 82, 1, 134), 0xFF000000)) << x;
    EXPECT_TRUE(AllOf(c, QRect(x + 87, 82, 1, 134), 0xFF000000)) << x;
  }
  EXPECT_TRUE(AllOf(c, QRect(41, 251, 283, 166), kBackground));  // panel interior
  EXPECT_NE(c.Pixel(37, 247), kBackground);                      // its bevel
  EXPECT_TRUE(AllOf(c, QRect(250, 430, 10, 20), kGrey));         // the banner's blanking patch
  EXPECT_TRUE(AllOf(c, QRect(337, 0, 8, 43), kBackground));      // beside the dome
  EXPECT_TRUE(AllOf(c, QRect(0, 0, 14, 522), kBackground));      // outside the cabinet
  // The dome: a half disc, grey inside, its flat side on the top band.
  EXPECT_EQ(c.Pixel(301, 5), kGrey);
  EXPECT_EQ(c.Pixel(271, 47), kGrey);
  EXPECT_EQ(c.Pixel(332, 47), kGrey);
  EXPECT_NE(c.Pixel(271, 4), kGrey);
  for (int y = 3; y <= 48; ++y) {
    for (int x = 270; x <= 332; ++x) {
      if (InDome(x, y)) {
        ASSERT_EQ(c.Pixel(x, y), kGrey) << x << "," << y;
      }
    }
  }
}

// The lever: a black knob at the top right, the grey rod down the middle, the bar to the left
// edge near the foot, on window background.
TEST(Artwork, LeverLayout) {
  Graphics g;
  const Surface& lever = g.Lever();
  EXPECT_LT(qGray(lever.Pixel(80, 40)), 40);     // inside the knob, away from its highlight
  EXPECT_EQ(lever.Pixel(10, 10), kBackground);   // left of the knob
  EXPECT_EQ(lever.Pixel(50, 120), kBackground);  // left of the rod
  EXPECT_EQ(lever.Pixel(90, 120), kBackground);  // right of it
  EXPECT_NE(lever.Pixel(70, 120), kBackground);  // the rod
  EXPECT_NE(lever.Pixel(2, 212), kBackground);   // the bar reaches the left edge
  EXPECT_EQ(lever.Pixel(2, 209), kBackground);   // and starts below the rows the climb copies
  EXPECT_EQ(lever.Pixel(10, 200), kBackground);  // above the bar
  EXPECT_EQ(lever.Pixel(10, 225), kBackground);  // below it
}

int CountColour(const Surface& s, const QRect& area, QRgb color) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += s.Pixel(x, y) == color ? 1 : 0;
  }
  return n;
}

// The unlit lamp is dark red; the two lit ones show a band of full red, high in one and low in
// the other.
TEST(Artwork, LampsUnlitAndLitInTwoPositions) {
  Graphics g;
  const QRect high(4, 6, 24, 10);
  const QRect low(4, 19, 24, 10);
  constexpr QRgb kBright = 0xFFFF0000;
  EXPECT_GT(CountColour(g.Lamp(0), QRect(0, 0, 32, 41), 0xFF800000), 30);
  EXPECT_EQ(CountColour(g.Lamp(0), QRect(0, 0, 32, 41), kBright), 0);
  EXPECT_GT(CountColour(g.Lamp(1), high, kBright), 60);
  EXPECT_EQ(CountColour(g.Lamp(1), low, kBright), 0);
  EXPECT_GT(CountColour(g.Lamp(2), low, kBright), 60);
  EXPECT_EQ(CountColour(g.Lamp(2), high, kBright), 0);
}

// Every sheet has eight different pictures, each using its cell, and an empty ninth cell; the
// small sheet is drawn at its size, not scaled from the large one.
TEST(Artwork, SymbolSheetsHoldEightDistinctPictures) {
  for (const SymbolSet set : kAllSymbolSets) {
    for (const int cell : {kLargeCell, kSmallCell}) {
      SCOPED_TRACE(std::string(SheetStem(set)) + " " + std::to_string(cell));
      const QImage sheet = BuildSymbolSheet(set, cell);
      ASSERT_EQ(sheet.size(), QSize(cell * 3, cell * 3));
      for (int s = 0; s < 9; ++s) {
        const QImage picture = sheet.copy(cell * (s % 3), cell * (s / 3), cell, cell);
        int inked = 0;
        for (int y = 0; y < cell; ++y) {
          for (int x = 0; x < cell; ++x) inked += picture.pixel(x, y) != 0xFFFFFFFF ? 1 : 0;
        }
        if (s == 8) {
          EXPECT_EQ(inked, 0);
          continue;
        }
        EXPECT_GT(inked, cell * cell / 5) << s;
        for (int other = 0; other < s; ++other) {
          EXPECT_NE(picture, sheet.copy(cell * (other % 3), cell * (other / 3), cell, cell)) << s << " " << other;
        }
      }
    }
    const QImage large = BuildSymbolSheet(set, kLargeCell);
    EXPECT_NE(BuildSymbolSheet(set, kSmallCell), large.scaled(96, 96));
  }
  EXPECT_EQ(SymbolSetNamed("general"), SymbolSet::General);
  EXPECT_EQ(SymbolSetNamed("default"), SymbolSet::Default);
  EXPECT_FALSE(SymbolSetNamed("OTHER").has_value());
}

}  // namespace
}  // namespace brainspin

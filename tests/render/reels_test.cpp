// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/pay_table.h"
#include "render/symbol_art.h"
#include "render_rig.h"
#include "state/model/mode_tables.h"

namespace brainspin {
namespace {

using testing::InstallMarkedSet;
using testing::MarkedPixel;
using testing::RenderRig;

constexpr QRgb kWhite = 0xFFFFFFFF;

// Where each row of a strip comes from: symbol and cell row, or white.
struct StripRow {
  int symbol;  // -1: white
  int cellRow;
};
StripRow ExpectedRow(const std::array<int16_t, kStopCount>& s, int row) {
  if (row < 32) return {s[27], row + 32};
  if (row >= 1948) return {s[1], row - 1948};
  if (row >= 1882 && row < 1946) return {s[0], row - 1882};
  if (row >= 34 && row < 34 + 66 * 28) {
    const int k = (row - 34) / 66;
    const int inside = (row - 34) % 66;
    if (inside < 64) return {s[static_cast<size_t>(k)], inside};
  }
  return {-1, 0};
}

// Counts the rows of a strip that differ from the sequence painted with the marked sheet.
int WrongRows(const Surface& strip, const std::array<int16_t, kStopCount>& sequence) {
  int wrong = 0;
  for (int row = 0; row < 1980; ++row) {
    const StripRow expected = ExpectedRow(sequence, row);
    for (int x = 0; x < 64; x += 9) {
      const QRgb want = expected.symbol < 0 ? kWhite : MarkedPixel(expected.symbol, expected.cellRow, x);
      if (strip.Pixel(x, row) != want) {
        ++wrong;
        break;
      }
    }
  }
  return wrong;
}

// Each mode installs its tables and paints its strips row for row: S(k) at 34 + 66 k, the wrap
// rows at both ends, white gaps.
TEST(ReelStrips, PaintedRowForRowFromTheSet) {
  for (const GameMode mode : {GameMode::SlotOnly, GameMode::SlotAndTrivia}) {
    RenderRig rig(mode);
    QTemporaryDir dir;
    InstallMarkedSet(rig.state, dir, false);
    rig.reels.LoadReels();
    const ModeTables& tables = TablesFor(mode);
    EXPECT_EQ(rig.state.reelStrip, tables.reelStrip);
    EXPECT_EQ(rig.state.payTable, tables.payTable);
    EXPECT_EQ(WrongRows(rig.graphics.SlotWheel(), tables.reelStrip), 0);
    if (mode == GameMode::SlotAndTrivia) {
      EXPECT_EQ(rig.state.categoryStrip, tables.categoryStrip);
      EXPECT_EQ(WrongRows(rig.graphics.ThirdWheel(), tables.categoryStrip), 0);
    }
    EXPECT_TRUE(rig.recorder.messages.empty());
  }
}

// Slot Only leaves reel 2's category strip and its picture as they were; going back to Slot and
// Trivia rebuilds them.
TEST(ReelStrips, SwitchingModesRebuildsReelTwo) {
  RenderRig rig(GameMode::SlotAndTrivia);
  QTemporaryDir dir;
  InstallMarkedSet(rig.state, dir, false);
  rig.reels.LoadReels();
  rig.graphics.ThirdWheel().Fill(0xFF000000);
  rig.state.categoryStrip[0] = 0;
  rig.state.gameMode = GameMode::SlotOnly;
  rig.reels.LoadReels();
  EXPECT_EQ(rig.graphics.ThirdWheel().Pixel(10, 40), 0xFF000000u);
  EXPECT_EQ(rig.state.categoryStrip[0], 0);
  EXPECT_EQ(WrongRows(rig.graphics.SlotWheel(), kSlotOnlyTables.reelStrip), 0);
  rig.state.gameMode = GameMode::SlotAndTrivia;
  rig.reels.LoadReels();
  EXPECT_EQ(rig.state.categoryStrip, kTriviaTables.categoryStrip);
  EXPECT_EQ(WrongRows(rig.graphics.ThirdWheel(), kTriviaTables.categoryStrip), 0);
  EXPECT_EQ(WrongRows(rig.graphics.SlotWheel(), kTriviaTables.reelStrip), 0);
}

// Each window offset 66 s puts stop s on the pay line, whole, for every stop.
TEST(ReelStrips, RestOffsetsCentreTheirStop) {
  RenderRig rig(GameMode::SlotOnly);
  QTemporaryDir dir;
  InstallMarkedSet(rig.state, dir, false);
  rig.reels.LoadReels();
  for (int stop = 0; stop < kStopCount; ++stop) {
    const int symbol = rig.state.reelStrip[static_cast<size_t>(stop)];
    EXPECT_EQ(rig.graphics.SlotWheel().Pixel(30, 66 * stop + 66), MarkedPixel(symbol, 32, 30)) << stop;
  }
}

struct BadSheet {
  const char* name;
  QByteArray bytes;  // empty: no file at all
};

// A large sheet that is missing, not a picture or too small gives one clear message naming it,
// and the reels and icons show the game's own symbols.
TEST(ReelStrips, BadSheetFallsBackWithOneMessage) {
  const BadSheet cases[] = {
      {"GONE.BMP", {}}, {"JUNK.BMP", QByteArray("BM this is not a bitmap at all")}, {"TINY.BMP", {}}};
  for (const BadSheet& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.path() + "/" + c.name;
    if (!c.bytes.isEmpty()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    if (std::string(c.name) == "TINY.BMP") testing::MarkedSheet(32).save(path, "BMP");
    RenderRig rig(GameMode::SlotAndTrivia);
    const Surface defaultStrip = rig.graphics.SlotWheel();
    rig.graphics.SlotWheel().Fill(0xFF000000);
    rig.state.setBitmapPath = path.toStdString();
    rig.reels.LoadReels();
    rig.state.gameMode = GameMode::SlotOnly;
    rig.reels.LoadReels();
    rig.state.gameMode = GameMode::SlotAndTrivia;
    rig.reels.LoadReels();
    ASSERT_EQ(rig.recorder.messages.size(), 1u);
    EXPECT_NE(rig.recorder.messages[0].find(c.name), std::string::npos) << rig.recorder.messages[0];
    EXPECT_EQ(rig.graphics.SlotWheel().image(), defaultStrip.image());
    EXPECT_TRUE(rig.graphics.HasSmallSheet());
  }
}

// A small sheet that cannot be read is reported; the icons are then the large cells scaled.
TEST(ReelStrips, BadSmallSheetUsesScaledCells) {
  RenderRig rig;
  QTemporaryDir dir;
  InstallMarkedSet(rig.state, dir, false);
  rig.state.setBitmapPath2 = (dir.path() + "/TESTSETB.BMP").toStdString();
  rig.reels.LoadReels();
  ASSERT_EQ(rig.recorder.messages.size(), 1u);
  EXPECT_NE(rig.recorder.messages[0].find("TESTSETB.BMP"), std::string::npos);
  EXPECT_FALSE(rig.graphics.HasSmallSheet());
}

// Without a small sheet every icon is its large cell at half size, every second pixel; with one
// the icons are its cells. In the pay table and in the collection alike.
TEST(PayTable, IconsComeFromTheRightSheet) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "small sheet" : "large cells scaled");
    RenderRig rig(GameMode::SlotOnly);
    QTemporaryDir dir;
    InstallMarkedSet(rig.state, dir, small);
    rig.reels.LoadReels();
    rig.renderer.ClearAndDrawMachine();
    auto expected = [small](int symbol, int row, int col) {
      return small ? MarkedPixel(symbol, row, col, 32) : MarkedPixel(symbol, row * 2, col * 2, 64);
    };
    // Slot Only row 2 at (36, 349): three of symbol 2; row 7 at (192, 381): wild, any, any.
    struct Icon {
      int x;
      int y;
      int symbol;
      int width;  // later icons cover the right 4 px of the one before
    };
    const Icon icons[] = {{36, 349, 2, 28},  {64, 349, 2, 28},  {92, 349, 2, 32}, {192, 381, 0, 28},
                          {220, 381, 7, 28}, {248, 381, 7, 32}, {464, 280, 2, 32}};
    for (const Icon& icon : icons) {
      int wrong = 0;
      for (int row = 0; row < 32; ++row) {
        for (int col = 0; col < icon.width; ++col) {
          wrong += rig.screen.Pixel(icon.x + col, icon.y + row) != expected(icon.symbol, row, col) ? 1 : 0;
        }
      }
      EXPECT_EQ(wrong, 0) << icon.x << "," << icon.y;
    }
  }
}

// Slot and Trivia has six rows, three to a column, 16 px lower than Slot Only.
TEST(PayTable, TriviaRowsSitLower) {
  RenderRig rig(GameMode::SlotAndTrivia);
  QTemporaryDir dir;
  InstallMarkedSet(rig.state, dir, true);
  rig.reels.LoadReels();
  rig.screen.Fill(0xFF123456);
  rig.renderer.DrawPayTable();
  for (int r = 1; r <= 6; ++r) {
    const int x = 36 + 156 * (r / 4);
    const int y = 301 + 32 * ((r - 1) % 3);
    EXPECT_EQ(rig.screen.Pixel(x + 56, y), MarkedPixel(r, 0, 0, 32)) << r;
  }
  EXPECT_EQ(rig.screen.Pixel(36, 285), 0xFF123456u);        // no row 0
  EXPECT_EQ(rig.screen.Pixel(192, 381 + 31), 0xFF123456u);  // no row 7 below row 6
}

}  // namespace
}  // namespace brainspin

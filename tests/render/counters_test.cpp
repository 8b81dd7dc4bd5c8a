// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "led_reader.h"
#include "render_rig.h"

namespace brainspin {
namespace {

using testing::ReadCounter;
using testing::ReadValue;
using testing::RenderRig;

enum class Counter { Credits, Wager, Bonus };
struct CounterCase {
  Counter counter;
  float value;
  const char* shown;
};

// What each counter shows for a value: leading blanks, the units always, two decimals cut.
// A value too long takes the whole width without its point ("|"), then dashes; a negative one
// shows a minus sign.
const CounterCase kCounterCases[] = {
    {Counter::Credits, 0.0f, "    0.00"},
    {Counter::Credits, 500.0f, "  500.00"},
    {Counter::Credits, 0.5f, "    0.50"},
    {Counter::Credits, 0.7f, "    0.70"},
    {Counter::Credits, 12345.67f, "12345.67"},
    {Counter::Credits, 99999.99f, "99999.99"},
    {Counter::Credits, 1234.5599f, " 1234.56"},  // 1234.559937: seven significant digits
    {Counter::Credits, 123456.7f, "| 123456"},
    {Counter::Credits, 9999999.0f, "|9999999"},
    {Counter::Credits, 12345678.0f, "|-------"},
    {Counter::Credits, -5.0f, "   -5.00"},
    {Counter::Credits, -12345.0f, "|-------"},
    {Counter::Wager, 50.0f, "50.00"},
    {Counter::Wager, 0.0f, " 0.00"},
    {Counter::Wager, 5.0f, " 5.00"},
    {Counter::Wager, 150.0f, "| 150"},
    {Counter::Wager, 12345.0f, "|----"},
    {Counter::Bonus, 100.1f, " 100.10"},
    {Counter::Bonus, 12.345f, "  12.34"},
    {Counter::Bonus, 100.0f, " 100.00"},
    {Counter::Bonus, 10000.0f, "| 10000"},
};

TEST(Counters, ShowTheirValues) {
  for (const CounterCase& c : kCounterCases) {
    SCOPED_TRACE(c.shown);
    RenderRig rig;
    // Over a screen of stale digits, to show nothing of them is left.
    rig.state.credits = c.counter == Counter::Credits ? 88888.88f : 0;
    rig.state.wager = c.counter == Counter::Wager ? 88.88f : 0;
    rig.state.bonusPool = c.counter == Counter::Bonus ? 8888.88f : 0;
    rig.renderer.DrawCounters();
    rig.state.credits = c.counter == Counter::Credits ? c.value : 0;
    rig.state.wager = c.counter == Counter::Wager ? c.value : 0;
    rig.state.bonusPool = c.counter == Counter::Bonus ? c.value : 0;
    rig.renderer.DrawCounters();
    const QRgb bright = rig.Bright();
    const QRgb dark = rig.Dark();
    switch (c.counter) {
      case Counter::Credits:
        EXPECT_EQ(ReadCounter(rig.screen, 89, 52, 5, bright, dark), c.shown);
        break;
      case Counter::Wager:
        EXPECT_EQ(ReadCounter(rig.screen, 265, 52, 2, bright, dark), c.shown);
        break;
      case Counter::Bonus:
        EXPECT_EQ(ReadCounter(rig.screen, 450, 211, 4, bright, dark), c.shown);
        break;
    }
  }
}

// Each counter covers exactly its width, 16 N + 36: the pixels just beside it stay untouched.
TEST(Counters, StayInsideTheirWidth) {
  RenderRig rig;
  rig.screen.Fill(0xFF123456);
  rig.state.credits = 1234567;
  rig.state.wager = 99;
  rig.state.bonusPool = 1234.5f;
  rig.renderer.DrawCounters();
  struct Edge {
    int x;
    int y;
    int width;
  };
  for (const Edge& e : {Edge{89, 52, 116}, Edge{265, 52, 68}, Edge{450, 211, 100}}) {
    EXPECT_EQ(rig.screen.Pixel(e.x - 1, e.y + 10), 0xFF123456u);
    EXPECT_EQ(rig.screen.Pixel(e.x + e.width, e.y + 10), 0xFF123456u);
    EXPECT_EQ(rig.screen.Pixel(e.x, e.y + 21), 0xFF123456u);
    EXPECT_NE(rig.screen.Pixel(e.x + e.width - 1, e.y + 20), 0xFF123456u);
  }
}

struct ValueCase {
  GameMode mode;
  float wager;
  int row;
  const char* shown;
};

// Pay values for the whole table: multiplier x wager, rows 0..3 four positions, 4..7 three.
const ValueCase kValueCases[] = {
    {GameMode::SlotOnly, 50, 0, "2000"},      {GameMode::SlotOnly, 50, 3, " 500"},
    {GameMode::SlotOnly, 50, 4, "250"},       {GameMode::SlotOnly, 50, 7, " 50"},
    {GameMode::SlotOnly, 1, 0, "  40"},       {GameMode::SlotOnly, 1, 7, "  1"},
    {GameMode::SlotOnly, 0, 0, "    "},       {GameMode::SlotOnly, 0, 6, "   "},
    {GameMode::SlotOnly, 0.5f, 7, "   "},  // half of 1 goes to the even neighbour, 0
    {GameMode::SlotOnly, 1.5f, 7, "  2"},  // and 1.5 to 2
    {GameMode::SlotOnly, 300, 0, "----"},  // 12000 does not fit: no wrong figure
    {GameMode::SlotAndTrivia, 50, 1, " 250"}, {GameMode::SlotAndTrivia, 50, 3, " 200"},
    {GameMode::SlotAndTrivia, 50, 4, "200"},  {GameMode::SlotAndTrivia, 2, 6, "  8"},
};

int ValueX(const ValueCase& c) { return 125 + 156 * (c.row / 4); }
int ValueY(const ValueCase& c) {
  return c.mode == GameMode::SlotOnly ? 290 + 32 * (c.row % 4) : 306 + 32 * ((c.row - 1) % 3);
}

TEST(PayValues, ShowMultiplierTimesWager) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(std::to_string(c.wager) + " row " + std::to_string(c.row));
    RenderRig rig(c.mode);
    rig.state.wager = c.wager;
    rig.renderer.DrawCounters();
    EXPECT_EQ(ReadValue(rig.screen, ValueX(c), ValueY(c), c.row < 4 ? 4 : 3, rig.Bright(), rig.Dark()), c.shown);
  }
}

// Once the reels stop every value is blanked; a win then lights its own row alone.
TEST(PayValues, OnlyTheWinningRowLights) {
  RenderRig rig(GameMode::SlotOnly);
  rig.state.wager = 50;
  rig.renderer.DrawCounters();
  rig.renderer.DrawPayValues(0, 7, 0);
  rig.renderer.DrawPayValues(3, 3, 50);
  for (int row = 0; row < 8; ++row) {
    const ValueCase c{GameMode::SlotOnly, 50, row, ""};
    const std::string shown = ReadValue(rig.screen, ValueX(c), ValueY(c), row < 4 ? 4 : 3, rig.Bright(), rig.Dark());
    EXPECT_EQ(shown, row == 3 ? " 500" : std::string(row < 4 ? 4 : 3, ' ')) << "row " << row;
  }
}

// In Slot and Trivia mode rows 0 and 7 are never drawn, even when asked for.
TEST(PayValues, TriviaSkipsRowsZeroAndSeven) {
  RenderRig rig(GameMode::SlotAndTrivia);
  rig.screen.Fill(0xFF123456);
  rig.renderer.DrawPayValues(0, 7, 50);
  int outside = 0;
  for (int y = 0; y < rig.screen.height(); ++y) {
    for (int x = 0; x < rig.screen.width(); ++x) {
      const bool inRow =
          y >= 306 && y < 306 + 96 && (y - 306) % 32 < 21 && ((x >= 125 && x < 125 + 64) || (x >= 281 && x < 281 + 48));
      if (!inRow && rig.screen.Pixel(x, y) != 0xFF123456u) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(ReadValue(rig.screen, 125, 306, 4, rig.Bright(), rig.Dark()), " 250");
  EXPECT_EQ(ReadValue(rig.screen, 281, 370, 3, rig.Bright(), rig.Dark()), "200");
}

}  // namespace
}  // namespace brainspin

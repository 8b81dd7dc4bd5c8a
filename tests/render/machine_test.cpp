// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRect>
#include <QTemporaryDir>

#include "platform/palette.h"
#include "render/screen_spin_canvas.h"
#include "render_rig.h"

namespace brainspin {
namespace {

using testing::RenderRig;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;

int Count(const Surface& s, const QRect& area, QRgb color) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += s.Pixel(x, y) == color ? 1 : 0;
  }
  return n;
}

bool SameArea(const Surface& a, const Surface& b, const QRect& area) {
  return a.image().copy(area) == b.image().copy(area);
}

// The pay line runs from (37, 149) to (330, 149), 1 px wide until the first DrawCollection and
// 3 px from then on.
TEST(Machine, PayLineAndItsPenWidth) {
  RenderRig rig;
  rig.renderer.DrawPayline();
  for (int x = 37; x <= 330; ++x) ASSERT_EQ(rig.screen.Pixel(x, 149), kRed) << x;
  EXPECT_NE(rig.screen.Pixel(100, 148), kRed);
  EXPECT_NE(rig.screen.Pixel(100, 150), kRed);
  EXPECT_EQ(rig.renderer.penWidth(), 1);
  rig.renderer.DrawCollection();
  EXPECT_EQ(rig.renderer.penWidth(), 3);
  rig.renderer.DrawPayline();
  for (int x = 37; x <= 330; ++x) {
    for (int y = 148; y <= 150; ++y) ASSERT_EQ(rig.screen.Pixel(x, y), kRed) << x << "," << y;
  }
  EXPECT_NE(rig.screen.Pixel(100, 147), kRed);
  EXPECT_NE(rig.screen.Pixel(100, 151), kRed);
}

// The first full paint draws the line before the collection, so thin; every later paint thick.
TEST(Machine, FirstPaintHasTheThinLine) {
  RenderRig rig;
  rig.renderer.ClearAndDrawMachine();
  EXPECT_NE(rig.screen.Pixel(100, 148), kRed);
  rig.renderer.ClearAndDrawMachine();
  EXPECT_EQ(rig.screen.Pixel(100, 148), kRed);
}

// Collected symbols carry a red cross that sticks out of the icon; once the bonus is paid the
// next DrawCollection removes every trace of it.
TEST(Machine, CollectionCrossesAreDrawnAndWipedCompletely) {
  RenderRig reference;
  reference.renderer.ClearAndDrawMachine();
  reference.renderer.ClearAndDrawMachine();

  RenderRig rig;
  rig.state.collected = {0, 1, 1, 1, 1, 1, 1};
  rig.renderer.ClearAndDrawMachine();
  const int xs[] = {464, 464, 464, 504, 504, 504};
  const int ys[] = {240, 280, 320, 240, 280, 320};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(rig.screen.Pixel(xs[i] + 16, ys[i] + 16), kRed);
    EXPECT_EQ(rig.screen.Pixel(xs[i] + 32, ys[i] + 32), kRed);  // outside the icon
    EXPECT_EQ(rig.screen.Pixel(xs[i] + 32, ys[i]), kRed);
  }
  rig.state.collected = {};
  rig.renderer.DrawCollection();
  EXPECT_TRUE(SameArea(rig.screen, reference.screen, QRect(458, 234, 84, 124)));
}

// A single collected symbol is crossed alone.
TEST(Machine, OnlyCollectedSymbolsAreCrossed) {
  RenderRig rig;
  rig.state.collected = {0, 0, 0, 0, 0, 1, 0};
  rig.renderer.ClearAndDrawMachine();
  EXPECT_EQ(rig.screen.Pixel(504 + 16, 280 + 16), kRed);
  EXPECT_EQ(rig.screen.Pixel(504 + 32, 280 + 32), kRed);
  EXPECT_NE(rig.screen.Pixel(464 + 32, 280 + 32), kRed);
  EXPECT_NE(rig.screen.Pixel(504 + 32, 320 + 32), kRed);
}

// The five panel captions, where their faces are drawn.
const QRect kCaptionBoxes[] = {
    {33, 52, 55, 24}, {212, 52, 50, 24}, {50, 243, 170, 40}, {442, 146, 118, 30}, {453, 176, 90, 34}};

// "Purple" turns the digits purple and all five captions white in one redraw; "Green" brings
// back the red captions. The colour change redraws over what is there.
TEST(Machine, DigitColourSetsTheCaptionColour) {
  RenderRig rig;
  rig.renderer.ClearAndDrawMachine();
  for (const QRect& box : kCaptionBoxes) EXPECT_GT(Count(rig.screen, box, kRed), 0);
  rig.renderer.SelectDigitColor(3);
  EXPECT_EQ(rig.state.captionColor, 15);
  EXPECT_EQ(rig.state.digitColor, 3);
  for (const QRect& box : kCaptionBoxes) {
    EXPECT_EQ(Count(rig.screen, box, kRed), 0);
    EXPECT_GT(Count(rig.screen, box, kWhite), 0);
  }
  EXPECT_EQ(rig.screen.Pixel(89 + 32 + 7, 52 + 3), 0xFFFF00FFu);  // the 5 of 500, segment a
  rig.renderer.SelectDigitColor(2);
  EXPECT_EQ(rig.state.captionColor, 12);
  for (const QRect& box : kCaptionBoxes) {
    EXPECT_GT(Count(rig.screen, box, kRed), 0);
    EXPECT_EQ(Count(rig.screen, box, kWhite), 0);
  }
}

// Choosing the checked colour again still repaints; an index outside the menu does nothing.
TEST(Machine, DigitColourRepaintsAlwaysAndIgnoresBadIndexes) {
  RenderRig rig;
  rig.renderer.ClearAndDrawMachine();
  rig.screen.FillRect(89, 52, 116, 21, 0xFF123456);
  rig.renderer.SelectDigitColor(2);
  EXPECT_NE(rig.screen.Pixel(100, 60), 0xFF123456u);
  rig.screen.FillRect(89, 52, 116, 21, 0xFF123456);
  for (const int16_t bad : {int16_t{7}, int16_t{-1}}) rig.renderer.SelectDigitColor(bad);
  EXPECT_EQ(rig.screen.Pixel(100, 60), 0xFF123456u);
  EXPECT_EQ(rig.state.captionColor, 12);
  EXPECT_EQ(rig.state.digitColor, 2);
}

// A bet label change clears the window first, so "$5" leaves no trace under "$1".
TEST(Machine, BetLabelChangeLeavesNoTrace) {
  RenderRig fresh;
  fresh.renderer.ClearAndDrawMachine();
  const QRect dome(262, 0, 80, 50);

  RenderRig rig;
  rig.state.betLabel = "$5";
  rig.state.betLabelColor = 9;
  rig.renderer.ClearAndDrawMachine();
  EXPECT_FALSE(SameArea(rig.screen, fresh.screen, dome));
  rig.state.betLabel = "$1";
  rig.state.betLabelColor = 14;
  rig.renderer.DrawMachine();  // without clearing, the old label shows through
  EXPECT_FALSE(SameArea(rig.screen, fresh.screen, dome));
  rig.renderer.ClearAndDrawMachine();
  EXPECT_TRUE(SameArea(rig.screen, fresh.screen, dome));
}

// Reel 2 shows the category strip in Slot and Trivia mode and the slot strip in Slot Only.
TEST(Machine, ReelTwoStripFollowsTheMode) {
  for (const GameMode mode : {GameMode::SlotOnly, GameMode::SlotAndTrivia}) {
    RenderRig rig(mode);
    rig.renderer.DrawMachine();
    const Surface& expected = mode == GameMode::SlotAndTrivia ? rig.graphics.ThirdWheel() : rig.graphics.SlotWheel();
    int wrong = 0;
    for (int y = 0; y < 132; ++y) {
      if (y >= 148 - 83 && y <= 150 - 83) continue;  // the pay line crosses here
      for (int x = 0; x < 64; ++x) wrong += rig.screen.Pixel(245 + x, 83 + y) != expected.Pixel(x, 330 + y) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
    for (int x = 0; x < 64; ++x) ASSERT_EQ(rig.screen.Pixel(55 + x, 83), rig.graphics.SlotWheel().Pixel(x, 198));
  }
}

struct CaptionCase {
  int32_t count;
  const char* text;
};
TEST(Machine, SpinsCaptionGroupsDigits) {
  const CaptionCase cases[] = {
      {0, "Spins: 0"},        {999, "Spins: 999"},           {1000, "Spins: 1,000"},
      {1234, "Spins: 1,234"}, {1234567, "Spins: 1,234,567"}, {2147483647, "Spins: 2,147,483,647"}};
  for (const CaptionCase& c : cases) EXPECT_EQ(SpinsCaption(c.count).toStdString(), c.text);
}

// The caption is centred on x 400; refreshing it after the longest count leaves nothing of the
// longer text and touches nothing of the cabinet.
TEST(Machine, SpinsCaptionRefreshLeavesNoRemnants) {
  RenderRig fresh;
  fresh.state.spinCount = 7;
  fresh.renderer.ClearAndDrawMachine();

  RenderRig rig;
  rig.state.spinCount = 2147483647;
  rig.renderer.ClearAndDrawMachine();
  const QRect top(337, 0, 227, 30);
  int left = 564;
  int right = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 300; x < 564; ++x) {
      if (rig.screen.Pixel(x, y) != kWhite) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GE(left, 337);
  EXPECT_NEAR((left + right) / 2.0, 401, 2.0);
  const QImage cabinet = rig.screen.image().copy(0, 0, 337, 30);
  rig.state.spinCount = 7;
  rig.renderer.RefreshSpinsCaption();
  EXPECT_TRUE(SameArea(rig.screen, fresh.screen, top));
  EXPECT_EQ(rig.screen.image().copy(0, 0, 337, 30), cabinet);
}

// A repaint request redraws everything from the background and then asks the window to show it.
TEST(Machine, RepaintRedrawsFromTheBackground) {
  RenderRig reference;
  reference.renderer.ClearAndDrawMachine();
  RenderRig rig;
  rig.renderer.DrawMachine();
  rig.screen.FillRect(0, 0, 564, 527, 0xFF123456);
  rig.renderer.RepaintMachine();
  EXPECT_EQ(rig.repaints, 1);
  // The second paint has the thick pay line; apart from it the pictures agree.
  EXPECT_TRUE(SameArea(rig.screen, reference.screen, QRect(0, 0, 564, 147)));
  EXPECT_TRUE(SameArea(rig.screen, reference.screen, QRect(0, 152, 564, 375)));
}

// The spin canvas copies from the lever and strip pictures, draws the renderer's pay line, and
// shows again just the part of the window it drew on.
TEST(Machine, SpinCanvasCopiesThePictures) {
  RenderRig rig(GameMode::SlotAndTrivia);
  rig.screen.TrackChanges();
  std::vector<QRegion> presents;
  ScreenSpinCanvas canvas(rig.screen, rig.graphics, rig.renderer,
                          [&presents, &rig] { presents.push_back(rig.screen.TakeChanges()); });
  const auto covers = [&presents](const QRect& area) { return presents[0].intersected(area) == QRegion(area); };
  canvas.Copy(SpinPicture::ThirdWheel, 100, 64, 132, 245, 83);
  canvas.Copy(SpinPicture::Lever, 0, 101, 70, 345, 143);
  EXPECT_EQ(rig.screen.image().copy(245, 83, 64, 132), rig.graphics.ThirdWheel().image().copy(0, 100, 64, 132));
  EXPECT_EQ(rig.screen.image().copy(345, 143, 101, 70), rig.graphics.Lever().image().copy(0, 0, 101, 70));
  canvas.Copy(SpinPicture::LeverBlank, 0, 101, 70, 345, 143);
  EXPECT_EQ(Count(rig.screen, QRect(345, 143, 101, 70), 0xFF808080), 101 * 70);
  // The pay line asked for before the last reel's copy still lies over it when shown.
  canvas.DrawPayline();
  canvas.Copy(SpinPicture::SlotWheel, 0, 64, 132, 150, 83);
  canvas.Present();
  EXPECT_EQ(rig.screen.Pixel(200, 149), kRed);
  EXPECT_EQ(rig.screen.Pixel(170, 149), kRed);
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_TRUE(covers(QRect(245, 83, 64, 132)));
  EXPECT_TRUE(covers(QRect(150, 83, 64, 132)));
  EXPECT_TRUE(covers(QRect(345, 143, 101, 70)));
  const int pen = rig.renderer.penWidth();
  EXPECT_TRUE(covers(QRect(37, 149 - pen / 2, 294, pen)));
  EXPECT_FALSE(presents[0].contains(QPoint(500, 300)));  // the bonus pool was not touched
  EXPECT_FALSE(presents[0].contains(QPoint(320, 100)));  // nor the cabinet beside the reel, above the line
  canvas.Present();
  ASSERT_EQ(presents.size(), 2u);
  EXPECT_TRUE(presents[1].isEmpty());  // nothing new drawn, nothing shown
}

}  // namespace
}  // namespace brainspin

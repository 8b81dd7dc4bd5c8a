// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>

#include "platform/game_font.h"
#include "platform/palette.h"

namespace brainspin {
namespace {

// A copy moves exactly the rectangle asked for, clipped at every edge, and nothing else.
TEST(Surface, BltCopiesTheRectangleClipped) {
  Surface source(8, 8, 0xFF000000);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) source.image().setPixel(x, y, qRgb(x * 10, y * 10, 7));
  }
  Surface target(10, 10, 0xFFFFFFFF);
  target.Blt(-1, 7, 4, 4, source, 2, 3);
  EXPECT_EQ(target.Pixel(0, 7), qRgb(30, 30, 7));  // source (3, 3): the first column was clipped
  EXPECT_EQ(target.Pixel(2, 9), qRgb(50, 50, 7));  // source (5, 5)
  EXPECT_EQ(target.Pixel(3, 7), 0xFFFFFFFFu);      // beyond the width of the copy
  EXPECT_EQ(target.Pixel(0, 6), 0xFFFFFFFFu);      // above it
}

// A level or upright line covers exactly the pixels the paint engine's own line of that pen
// covers, end points either way round and clipped at the edges.
TEST(Surface, StraightLinesMatchThePaintEngine) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case lines[] = {{3, 9, 20, 9}, {20, 9, 3, 9}, {9, 2, 9, 17}, {9, 17, 9, 2}, {-2, 0, 25, 0}, {23, 1, 23, 30}};
  for (int pen = 0; pen <= 5; ++pen) {
    for (const Case& c : lines) {
      SCOPED_TRACE(::testing::Message() << "pen " << pen << " from (" << c.x1 << ", " << c.y1 << ") to (" << c.x2
                                        << ", " << c.y2 << ")");
      Surface fast(24, 20, 0xFFFFFFFF);
      fast.Line(c.x1, c.y1, c.x2, c.y2, 0xFFFF0000, pen);
      QImage painted(24, 20, QImage::Format_RGB32);
      painted.fill(0xFFFFFFFF);
      {
        QPainter painter(&painted);
        QPen qpen{QColor::fromRgb(0xFFFF0000)};
        qpen.setWidth(std::max(1, pen));
        qpen.setCapStyle(Qt::SquareCap);
        painter.setPen(qpen);
        painter.drawLine(c.x1, c.y1, c.x2, c.y2);
      }
      EXPECT_EQ(fast.image(), painted);
    }
  }
}

// A copy inside one surface that overlaps itself reads the original pixels.
TEST(Surface, OverlappingCopyWithinOneSurface) {
  Surface s(1, 6, 0xFF000000);
  for (int y = 0; y < 6; ++y) s.image().setPixel(0, y, qRgb(y, 0, 0));
  s.Blt(0, 1, 1, 5, s, 0, 0);
  for (int y = 1; y < 6; ++y) EXPECT_EQ(qRed(s.Pixel(0, y)), y - 1);
}

// A half-size scaled copy samples every second pixel.
TEST(Surface, StretchBltHalvesWithoutBlending) {
  Surface source(4, 4, 0xFF000000);
  source.image().setPixel(2, 2, qRgb(255, 0, 0));
  Surface target(2, 2, 0xFFFFFFFF);
  target.StretchBlt(0, 0, 2, 2, source, 0, 0, 4, 4);
  EXPECT_EQ(target.Pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(target.Pixel(0, 0), qRgb(0, 0, 0));
}

// Text draws glyphs in the game's shipped face and leaves the background between them alone.
TEST(Surface, TextUsesTheShippedFace) {
  const FontSpec spec{10, true, false};
  EXPECT_EQ(QFontInfo(GameFont(spec)).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(GameFont(spec).pixelSize(), 13);
  Surface s(60, 20, 0xFF808080);
  s.Text(0, 0, QStringLiteral("Hi"), spec, PaletteColor(12));
  int red = 0;
  int grey = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (s.Pixel(x, y) == PaletteColor(12)) ++red;
      if (s.Pixel(x, y) == 0xFF808080) ++grey;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(grey, 900);
  EXPECT_GT(TextWidth(QStringLiteral("Hi"), spec), 10);
}

// A tracking surface notes every rectangle it was drawn on, clipped to itself, and forgets them
// once taken; a surface that does not track notes nothing.
TEST(Surface, TracksWhereItWasDrawnOn) {
  Surface source(8, 8, 0xFF000000);
  Surface plain(20, 20);
  plain.Blt(0, 0, 8, 8, source, 0, 0);
  EXPECT_TRUE(plain.TakeChanges().isEmpty());

  Surface screen(40, 40);
  screen.TrackChanges();
  screen.Blt(36, 1, 8, 3, source, 0, 0);
  screen.FillRect(2, 10, 3, 2, 0xFF00FF00);
  screen.StretchBlt(10, 10, 4, 4, source, 0, 0, 8, 8);
  screen.Line(0, 39, 5, 39, 0xFFFF0000, 3);
  screen.Text(2, 2, QStringLiteral("W"), FontSpec{}, 0xFFFF0000);
  const QRegion changes = screen.TakeChanges();
  for (const QRect& drawn : {QRect(36, 1, 4, 3), QRect(2, 10, 3, 2), QRect(10, 10, 4, 4), QRect(0, 38, 6, 2)}) {
    EXPECT_EQ(changes.intersected(drawn), QRegion(drawn)) << drawn.x() << "," << drawn.y();
  }
  EXPECT_FALSE(changes.contains(QPoint(30, 30)));
  EXPECT_TRUE(QRect(0, 0, 40, 40).contains(changes.boundingRect()));
  // Every pixel the text touched lies inside what was noted.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool text = y < 10 && x < 30 && screen.Pixel(x, y) != 0xFFFFFFFFu;
      if (text) {
        EXPECT_TRUE(changes.contains(QPoint(x, y))) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(screen.TakeChanges().isEmpty());
  screen.Fill(0xFF000000);
  EXPECT_EQ(screen.TakeChanges(), QRegion(0, 0, 40, 40));
}

}  // namespace
}  // namespace brainspin

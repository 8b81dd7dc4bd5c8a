// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_presenter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace brainspin {
namespace {

// A picture of fine detail: single-pixel stripes and a checkerboard, where uneven scaling shows.
QImage Detailed() {
  QImage picture(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool on = x < 20 ? x % 2 == 0 : (x + y) % 2 == 0;
      picture.setPixel(x, y, on ? qRgb(250, 20, 20) : qRgb(10, 10, 200));
    }
  }
  return picture;
}

// What a display of `ratio` shows after presenting `areas` one after another, on a black window.
QImage Shown(const QImage& picture, qreal ratio, const std::vector<QRect>& areas, QImage window = {}) {
  if (window.isNull()) {
    window = QImage(picture.size() * ratio, QImage::Format_RGB32);
    window.fill(Qt::black);
  }
  window.setDevicePixelRatio(ratio);
  QPainter painter(&window);
  for (const QRect& area : areas) PresentPicture(painter, picture, area, ratio);
  return window;
}

int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max(
          {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

// At a whole ratio every pixel becomes a square block of its own colour.
TEST(PicturePresenter, WholeRatiosMakeSquareBlocks) {
  const QImage picture = Detailed();
  for (const int ratio : {1, 2, 3}) {
    const QImage shown = Shown(picture, ratio, {picture.rect()});
    ASSERT_EQ(shown.size(), picture.size() * ratio);
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        ASSERT_EQ(shown.pixel(x, y), picture.pixel(x / ratio, y / ratio)) << ratio << ": " << x << "," << y;
      }
    }
  }
}

// At a fractional ratio the picture is scaled evenly: each stripe of one pixel keeps the same
// share of colour down the whole column, no row or column doubled.
TEST(PicturePresenter, FractionalRatiosScaleEvenly) {
  const QImage picture = Detailed();
  for (const qreal ratio : {1.25, 1.5, 1.75}) {
    SCOPED_TRACE(ratio);
    const QImage shown = Shown(picture, ratio, {picture.rect()});
    // Each device row's colour under the stripes follows the pixels' blend, never a full stripe
    // of one colour twice in a row, which nearest-pixel scaling would leave.
    int doubled = 0;
    for (int x = 1; x + 1 < static_cast<int>(20 * ratio) - 1; ++x) {
      const QRgb left = shown.pixel(x, 5);
      const QRgb here = shown.pixel(x + 1, 5);
      doubled += left == here && (qRed(here) == 250 || qBlue(here) == 200);
    }
    EXPECT_EQ(doubled, 0);
  }
}

// A part presented alone shows the same pixels as the whole picture presented at once, at every
// ratio, once it is presented with the area its change affects.
TEST(PicturePresenter, APartAloneMatchesTheWhole) {
  const QImage before = Detailed();
  QImage after = before;
  const QRect changed(11, 7, 9, 6);
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    for (int x = changed.left(); x <= changed.right(); ++x) after.setPixel(x, y, qRgb(0, 240, 0));
  }
  for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    QImage window = Shown(before, ratio, {before.rect()});
    std::vector<QRect> parts;
    for (const QRect& rect : PresentedArea(QRegion(changed), ratio)) parts.push_back(rect);
    const QImage partly = Shown(after, ratio, parts, window);
    const QImage whole = Shown(after, ratio, {after.rect()});
    EXPECT_LE(LargestDifference(partly, whole), 2);
  }
  EXPECT_EQ(PresentedArea(QRegion(changed), 2.0), QRegion(changed));
  EXPECT_EQ(PresentedArea(QRegion(changed), 1.25), QRegion(changed.adjusted(-1, -1, 1, 1)));
}

}  // namespace
}  // namespace brainspin

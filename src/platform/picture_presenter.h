// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace brainspin {

// How a picture drawn in the window's own pixels is shown on a display of `ratio` device pixels to
// one. At a whole ratio every pixel becomes a square block, crisp. At a fractional ratio (125 %,
// 150 %, or a window made larger by an uneven amount) blocks cannot all be the same size, so the
// picture is scaled smoothly instead: evenly, with no doubled rows. A part shown alone then takes
// its smoothing from the whole picture, so it matches the same part of a full repaint.

bool IsWholeRatio(qreal ratio);

// Draws `area` of a picture whose pixels are the painter's units (its own scale makes `ratio` device
// pixels of each): `picture` lies at `at`, a part of it at its place in the whole. The painter's
// origin is moved to the device pixel nearest to it, where the window system places a window of
// its own, so the pixels blend the same way wherever the whole picture lies.
void PresentPicture(QPainter& painter, const QImage& picture, const QRect& area, qreal ratio, QPoint at = {});

// What must be shown again when `changed` pixels of a picture change: at a fractional ratio the
// smoothing mixes each pixel into its neighbours' device pixels, so one pixel more all round.
QRegion PresentedArea(const QRegion& changed, qreal ratio);

// Where a picture is shown inside an area of `area` device pixels on a display whose own ratio is
// `displayRatio`: as large as fits with its proportions kept, centred, starting on a whole device
// pixel. A whole ratio (square blocks) is taken in place of a fractional one when it fills nearly
// as much (kWholeRatioShare) and the picture is still at least its size on the display.
struct PictureFit {
  qreal ratio = 1;  // device pixels per picture pixel
  QPoint origin;    // the picture's top-left, device pixels from the area's
};
inline constexpr qreal kWholeRatioShare = 0.9;
PictureFit FitPicture(QSize picture, QSizeF area, qreal displayRatio);

}  // namespace brainspin

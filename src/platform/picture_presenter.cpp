// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_presenter.h"

#include <algorithm>
#include <cmath>

namespace brainspin {
namespace {

// Ratios computed from sizes carry rounding: a ratio this close to a whole one is that one.
constexpr qreal kRatioSlack = 1e-9;

}  // namespace

bool IsWholeRatio(qreal ratio) { return ratio >= 1 && ratio == std::floor(ratio); }

void PresentPicture(QPainter& painter, const QImage& picture, const QRect& area, qreal ratio, QPoint at) {
  painter.save();
  // The screen below the menu bar may start between two device pixels (19 px at 125 % is 23.75).
  const QTransform device = painter.deviceTransform();
  painter.translate((std::round(device.dx()) - device.dx()) / ratio, (std::round(device.dy()) - device.dy()) / ratio);
  painter.setClipRect(area);
  const QRect placed(at, picture.size());
  if (IsWholeRatio(ratio)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect shown = area & placed;
    painter.drawImage(shown, picture, shown.translated(-at));
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Only the area's own pixels and those the smoothing reaches beyond its edge are scaled.
    const QRect source = area.adjusted(-2, -2, 2, 2) & placed;
    painter.drawImage(QRectF(source), picture, QRectF(source.translated(-at)));
  }
  painter.restore();
}

QRegion PresentedArea(const QRegion& changed, qreal ratio) {
  if (IsWholeRatio(ratio)) return changed;
  QRegion area;
  for (const QRect& rect : changed) area |= rect.adjusted(-1, -1, 1, 1);
  return area;
}

PictureFit FitPicture(QSize picture, QSizeF area, qreal displayRatio) {
  PictureFit fit;
  if (picture.isEmpty()) return fit;
  const qreal fills = std::min(area.width() / picture.width(), area.height() / picture.height());
  const qreal whole = std::floor(fills + kRatioSlack);
  const bool takeWhole = whole >= 1 && whole + kRatioSlack >= displayRatio && whole >= kWholeRatioShare * fills;
  fit.ratio = takeWhole ? whole : std::max(fills, kRatioSlack);
  const auto margin = [&fit](qreal room, int length) {
    return static_cast<int>(std::max<qreal>(0, std::floor((room - length * fit.ratio) / 2 + kRatioSlack)));
  };
  fit.origin = QPoint(margin(area.width(), picture.width()), margin(area.height(), picture.height()));
  return fit;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_presenter.h"

#include <cmath>

namespace brainspin {

bool IsWholeRatio(qreal ratio) { return ratio >= 1 && ratio == std::floor(ratio); }

void PresentPicture(QPainter& painter, const QImage& picture, const QRect& area, qreal ratio, QPoint inScreen) {
  painter.save();
  if (IsWholeRatio(ratio)) {
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, picture, area);
  } else {
    // The screen below the menu bar starts between two device pixels (19 px at 125 % is 23.75).
    // It starts on the nearest one instead, where the window system places a window of its own,
    // and a picture over it on the device pixel nearest to its place counted from there: the
    // pixels then blend the same way wherever the window lies, and as in a picture of it alone.
    const QTransform device = painter.deviceTransform();
    const auto start = [ratio](qreal at, int inScreenAt) {
      return std::round(at - inScreenAt * ratio) + std::round(inScreenAt * ratio) - at;
    };
    painter.translate(start(device.dx(), inScreen.x()) / ratio, start(device.dy(), inScreen.y()) / ratio);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Only the area's own pixels and those the smoothing reaches beyond its edge are scaled.
    const QRectF source = area.adjusted(-2, -2, 2, 2) & picture.rect();
    painter.drawImage(source, picture, source);
  }
  painter.restore();
}

QRegion PresentedArea(const QRegion& changed, qreal ratio) {
  if (IsWholeRatio(ratio)) return changed;
  QRegion area;
  for (const QRect& rect : changed) area |= rect.adjusted(-1, -1, 1, 1);
  return area;
}

}  // namespace brainspin

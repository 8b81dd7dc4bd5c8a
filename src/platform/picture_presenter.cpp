// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_presenter.h"

#include <cmath>

namespace brainspin {

bool IsWholeRatio(qreal ratio) { return ratio >= 1 && ratio == std::floor(ratio); }

void PresentPicture(QPainter& painter, const QImage& picture, const QRect& area, qreal ratio) {
  painter.save();
  painter.setClipRect(area);
  if (IsWholeRatio(ratio)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, picture, area);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QPoint(0, 0), picture);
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

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace brainspin {

// How a picture drawn in the window's own pixels is shown on a display of `ratio` device pixels to
// one. At a whole ratio every pixel becomes a square block, crisp. At a fractional ratio (125 %,
// 150 %) blocks cannot all be the same size, so the picture is scaled smoothly instead: evenly,
// with no doubled rows. A part shown alone then takes its smoothing from the whole picture, so it
// matches the same part of a full repaint.

bool IsWholeRatio(qreal ratio);

// Draws `area` (window pixels) of `picture`, whose top-left lies at the painter's origin, which is
// `inScreen` from the top-left of the screen it belongs to.
void PresentPicture(QPainter& painter, const QImage& picture, const QRect& area, qreal ratio,
                    QPoint inScreen = QPoint(0, 0));

// What must be shown again when `changed` pixels of a picture change: at a fractional ratio the
// smoothing mixes each pixel into its neighbours' device pixels, so one pixel more all round.
QRegion PresentedArea(const QRegion& changed, qreal ratio);

}  // namespace brainspin

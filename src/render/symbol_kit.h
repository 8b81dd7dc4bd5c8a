// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small drawing helpers shared by the symbol pictures. Every symbol is drawn in a 100 x 100 unit
// square; `Ink` carries the outline width chosen for the final pixel size.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace brainspin::art {

struct Ink {
  double outline;  // units
  bool small;      // drawn at 32 px: leave out fine detail
};

QPen OutlinePen(const Ink& ink, QColor color = QColor(0x20, 0x20, 0x28));
// A fill that runs from `light` at the top left to `dark` at the bottom right of the rectangle.
QBrush Shaded(const QRectF& area, QColor light, QColor dark);
// A round highlight: `color` at the centre fading out.
QBrush Glow(QPointF centre, double radius, QColor color);
// Text as a path, scaled to fit `box` and centred in it.
QPainterPath TextPath(const QString& text, const QRectF& box, bool italic = false);
// Fills and outlines a path.
void Solid(QPainter& p, const QPainterPath& path, const QBrush& fill, const Ink& ink);
// A white gloss spot, the shine on round things.
void Shine(QPainter& p, QPointF centre, double rx, double ry, int alpha = 170);
// An n-pointed star.
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);

// The pictures every set shares or varies on.
void DrawAnySymbol(QPainter& p, const Ink& ink);
void DrawWildStar(QPainter& p, const Ink& ink);
// The "WILD" ribbon the sets' own wilds carry.
void DrawWildRibbon(QPainter& p, const Ink& ink);

// Set symbols 1 to 6 (and the sets' own wilds).
void DrawGeneralSymbol(QPainter& p, int symbol, const Ink& ink);
void DrawExploreSymbol(QPainter& p, int symbol, const Ink& ink);
void DrawWondersSymbol(QPainter& p, int symbol, const Ink& ink);
void DrawDefaultSymbol(QPainter& p, int symbol, const Ink& ink);

}  // namespace brainspin::art

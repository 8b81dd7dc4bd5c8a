// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Cabinet of Wonders": a crystal ball for the wild; myths and legends, landmarks, numbers and
// shapes, weather, film and stage, time and calendars.
#include <QRadialGradient>

#include "render/symbol_kit.h"

namespace brainspin::art {
namespace {

// Painted from back to front: the ball's lower edge reaches y = 74 and so covers the middle of the
// stand's top edge at y = 70, which makes it sit in the stand.
void CrystalBall(QPainter& p, const Ink& ink) {
  QPainterPath stand;
  stand.moveTo(28, 70);
  stand.lineTo(72, 70);
  stand.lineTo(82, 88);
  stand.lineTo(18, 88);
  stand.closeSubpath();
  Solid(p, stand, Shaded(QRectF(18, 70, 64, 18), QColor(0xE0, 0xB0, 0x60), QColor(0x70, 0x40, 0x10)), ink);
  // The gradient's centre lies up and left of the ball's, for light from that side. Its radius of
  // 52 still covers the ball, whose farthest edge is 34 + 14.1 = 48.1 units away.
  QRadialGradient glass(QPointF(40, 30), 52);
  glass.setColorAt(0, QColor(0xE0, 0xD0, 0xFF));
  glass.setColorAt(0.5, QColor(0x80, 0x50, 0xE0));
  glass.setColorAt(1, QColor(0x20, 0x08, 0x60));
  p.setPen(OutlinePen(ink));
  p.setBrush(glass);
  p.drawEllipse(QPointF(50, 40), 34, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF8, 0xC0));
  p.drawPath(Star(QPointF(60, 46), 9, 3, 4));
  if (!ink.small) {
    p.drawPath(Star(QPointF(40, 54), 5, 2, 4));
    p.drawPath(Star(QPointF(66, 26), 4, 1.5, 4));
  }
  Shine(p, QPointF(36, 24), 9, 6);
}

// Poseidon's trident over a sea-green disc.
void Trident(QPainter& p, const Ink& ink) {
  QRadialGradient sea(QPointF(40, 36), 64);
  sea.setColorAt(0, QColor(0x70, 0xE0, 0xC8));
  sea.setColorAt(1, QColor(0x08, 0x60, 0x70));
  p.setPen(OutlinePen(ink));
  p.setBrush(sea);
  p.drawEllipse(QRectF(4, 4, 92, 92));
  QPainterPath fork;
  fork.addRect(QRectF(46, 36, 8, 58));  // shaft
  fork.addRect(QRectF(22, 40, 56, 8));  // crossbar
  for (const double x : {22.0, 46.0, 70.0}) {
    // The middle prong is 8 units taller. Each prong is 48 - top high, so all three end at y = 48,
    // the crossbar's lower edge.
    const double top = x == 46.0 ? 14.0 : 22.0;
    fork.addRect(QRectF(x, top, 8, 48 - top));
    QPainterPath tip;
    // The tip overhangs its 8-unit prong by 4 on both sides and rises 12 above it: the middle one
    // peaks at y = 2, the outer ones at y = 10.
    tip.moveTo(x - 4, top);
    tip.lineTo(x + 4, top - 12);
    tip.lineTo(x + 12, top);
    tip.closeSubpath();
    fork.addPath(tip);
  }
  // The pieces overlap, and the default odd-even rule would leave holes there. With the winding
  // rule simplified() merges them into one shape, so no outline is drawn across the joints.
  fork.setFillRule(Qt::WindingFill);
  Solid(p, fork.simplified(), Shaded(QRectF(18, 2, 64, 92), QColor(0xFF, 0xF0, 0x90), QColor(0xC0, 0x80, 0x00)), ink);
}

// A temple front: pediment, four columns, steps.
void Temple(QPainter& p, const Ink& ink) {
  // One brush made for the whole front, so that beam, columns and steps share a single run of
  // light instead of each starting its own.
  const QBrush stone = Shaded(QRectF(8, 8, 84, 86), QColor(0xFF, 0xF8, 0xE8), QColor(0xB8, 0xA8, 0x88));
  QPainterPath roof;
  roof.moveTo(8, 34);
  roof.lineTo(50, 8);
  roof.lineTo(92, 34);
  roof.closeSubpath();
  Solid(p, roof, Shaded(QRectF(8, 8, 84, 26), QColor(0xFF, 0xC0, 0x90), QColor(0xC0, 0x50, 0x30)), ink);
  p.setPen(OutlinePen(ink));
  p.setBrush(stone);
  p.drawRect(QRectF(12, 34, 76, 9));
  // The columns fill the space between the beam's lower edge (34 + 9 = 43) and the upper step (43
  // + 37 = 80); moving either means changing these numbers, and the grooves below.
  for (const double x : {18.0, 36.0, 54.0, 72.0}) p.drawRect(QRectF(x, 43, 10, 37));
  p.drawRect(QRectF(10, 80, 80, 7));
  p.drawRect(QRectF(4, 87, 92, 7));
  if (!ink.small) {
    // The Ink made here serves only to get a pen of half the outline's width, so the grooves stay
    // thinner than the edges at any size.
    p.setPen(OutlinePen(Ink{ink.outline * 0.5, ink.small}, QColor(0x90, 0x80, 0x60)));
    for (const double x : {18.0, 36.0, 54.0, 72.0}) {
      p.drawLine(QPointF(x + 3.5, 46), QPointF(x + 3.5, 77));
      p.drawLine(QPointF(x + 6.5, 46), QPointF(x + 6.5, 77));
    }
  }
}

// A triangle, a square and a circle, overlapping.
void Shapes(QPainter& p, const Ink& ink) {
  QPainterPath triangle;
  triangle.moveTo(50, 6);
  triangle.lineTo(80, 56);
  triangle.lineTo(20, 56);
  triangle.closeSubpath();
  // The order of the three calls sets the overlap: the square covers the triangle's lower left
  // corner, and the circle lies over both.
  Solid(p, triangle, Shaded(QRectF(20, 6, 60, 50), QColor(0x90, 0xF0, 0x70), QColor(0x10, 0x90, 0x30)), ink);
  QPainterPath square;
  square.addRect(QRectF(8, 46, 42, 42));
  Solid(p, square, Shaded(QRectF(8, 46, 42, 42), QColor(0xFF, 0xF0, 0x80), QColor(0xE0, 0x90, 0x00)), ink);
  QPainterPath circle;
  circle.addEllipse(QPointF(68, 68), 24, 24);
  Solid(p, circle, Shaded(QRectF(44, 44, 48, 48), QColor(0x80, 0xC0, 0xFF), QColor(0x10, 0x30, 0xC0)), ink);
  Shine(p, QPointF(60, 58), 6, 4);
}

// The sun peeping out from behind a rain cloud.
void SunAndCloud(QPainter& p, const Ink& ink) {
  const QPointF sun(36, 34);
  p.setPen(QPen(QColor(0xF0, 0xA0, 0x00), ink.outline * 1.1, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 8; ++k) {
    // Each ray starts again from the unturned square; without save and restore the shifts and
    // turns would add up. Rays run from 23 to 31 units out, clear of the disc's radius of 19.
    p.save();
    p.translate(sun);
    p.rotate(45.0 * k);
    p.drawLine(QPointF(0, -23), QPointF(0, -31));
    p.restore();
  }
  QRadialGradient glow(QPointF(32, 28), 26);
  glow.setColorAt(0, QColor(0xFF, 0xFF, 0xB0));
  glow.setColorAt(1, QColor(0xFF, 0xB0, 0x10));
  p.setPen(OutlinePen(ink));
  p.setBrush(glow);
  p.drawEllipse(sun, 19, 19);
  QPainterPath cloud;
  cloud.addEllipse(QPointF(44, 62), 16, 14);
  cloud.addEllipse(QPointF(62, 52), 20, 19);
  cloud.addEllipse(QPointF(80, 64), 14, 12);
  cloud.addRoundedRect(QRectF(30, 60, 62, 16), 8, 8);
  // As with the trident, the overlapping puffs must become one outline, or their edges would show
  // inside the cloud.
  cloud.setFillRule(Qt::WindingFill);
  Solid(p, cloud.simplified(), Shaded(QRectF(28, 32, 66, 44), QColor(0xFF, 0xFF, 0xFF), QColor(0xA0, 0xB0, 0xC8)), ink);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x70, 0xE0));
  // The points are not the drops' tops: a drop runs from 8 above its point to 4 below, so the
  // outer two begin at y = 76, the cloud's lower edge.
  for (const QPointF& drop : {QPointF(46, 84), QPointF(64, 88), QPointF(82, 84)}) {
    QPainterPath d;
    d.moveTo(drop.x(), drop.y() - 8);
    // A quadratic curve goes only halfway towards its control point, so an offset of 5 gives a
    // drop about 2.5 units wide on either side.
    d.quadTo(drop.x() + 5, drop.y(), drop.x(), drop.y() + 4);
    d.quadTo(drop.x() - 5, drop.y(), drop.x(), drop.y() - 8);
    p.drawPath(d);
  }
}

// A film clapperboard, its striped arm raised.
void Clapperboard(QPainter& p, const Ink& ink) {
  const QRectF board(10, 42, 80, 50);
  Solid(
      p,
      [&] {
        QPainterPath b;
        b.addRect(board);
        return b;
      }(),
      Shaded(board, QColor(0x60, 0x60, 0x70), QColor(0x18, 0x18, 0x20)), ink);
  if (!ink.small) {
    p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 2));
    p.drawLine(QPointF(16, 60), QPointF(84, 60));
    p.drawLine(QPointF(16, 74), QPointF(84, 74));
    p.drawLine(QPointF(50, 60), QPointF(50, 88));
  }
  p.save();
  // The origin moves to the hinge just above the board's left corner, so the arm turns about that
  // point. The negative angle lifts the right end: the arm's top right corner comes to about y =
  // 2, still inside the square.
  p.translate(10, 40);
  p.rotate(-16);
  const QRectF arm(0, -16, 82, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x18, 0x18, 0x20));
  p.drawRect(arm);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  for (int k = 0; k < 4; ++k) {
    QPolygonF stripe;
    // Stripes repeat every 20 units and lean 8 to the right. The last starts at 66 and its upper
    // corner lands on 66 + 16 = 82, the arm's end; a fifth would stick out.
    const double x = 6 + 20.0 * k;
    stripe << QPointF(x, -2) << QPointF(x + 8, -16) << QPointF(x + 16, -16) << QPointF(x + 8, -2);
    p.drawPolygon(stripe);
  }
  // The arm's edge is drawn again after the stripes, which would otherwise cover part of it.
  p.setPen(OutlinePen(ink));
  p.setBrush(Qt::NoBrush);
  p.drawRect(arm);
  p.restore();
}

// An hourglass with its sand half run through.
void Hourglass(QPainter& p, const Ink& ink) {
  const QBrush wood = Shaded(QRectF(14, 4, 72, 92), QColor(0xE0, 0x90, 0x50), QColor(0x70, 0x30, 0x08));
  QPainterPath glass;
  glass.moveTo(26, 14);
  glass.lineTo(74, 14);
  glass.cubicTo(74, 40, 54, 44, 54, 50);
  glass.cubicTo(54, 56, 74, 60, 74, 86);
  glass.lineTo(26, 86);
  glass.cubicTo(26, 60, 46, 56, 46, 50);
  glass.cubicTo(46, 44, 26, 40, 26, 14);
  glass.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE8, 0xF6, 0xFF));
  p.drawPath(glass);
  p.save();
  // The sand is drawn in rough shapes wider than the glass, and the clip trims them to its curves.
  // The pen is still off from the glass fill, so the sand has no outline.
  p.setClipPath(glass);
  p.setBrush(Shaded(QRectF(26, 30, 48, 56), QColor(0xFF, 0xE0, 0x80), QColor(0xD0, 0x90, 0x20)));
  p.drawRect(QRectF(20, 32, 60, 20));  // the sand left above
  QPainterPath pile;
  pile.moveTo(24, 88);
  pile.lineTo(50, 64);
  pile.lineTo(76, 88);
  pile.closeSubpath();
  p.drawPath(pile);
  // The thread starts inside the upper sand, which ends at y = 52, and ends below the pile's peak
  // at y = 64, so no gap shows.
  p.drawRect(QRectF(49, 48, 2, 18));  // the falling thread
  p.restore();
  // The outline waits until the clip is lifted, since the clip would cut away the outer half of
  // the stroke, and until the sand is in, so that the sand does not cover it.
  p.setPen(OutlinePen(ink));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glass);
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(14, 4, 72, 10), 3, 3);
  p.drawRoundedRect(QRectF(14, 86, 72, 10), 3, 3);
  p.drawRect(QRectF(16, 14, 6, 72));
  p.drawRect(QRectF(78, 14, 6, 72));
  Shine(p, QPointF(34, 22), 3, 6, 150);
}

}  // namespace

// Symbol 0 is the set's wild, and its ribbon has to come after the ball to lie on top. A number
// outside 0 to 6 draws nothing and reports nothing. The pictures leave the painter's pen and brush
// changed, so a caller should set its own afterwards.
void DrawWondersSymbol(QPainter& p, int symbol, const Ink& ink) {
  switch (symbol) {
    case 0:
      CrystalBall(p, ink);
      DrawWildRibbon(p, ink);
      break;
    case 1:
      Trident(p, ink);
      break;
    case 2:
      Temple(p, ink);
      break;
    case 3:
      Shapes(p, ink);
      break;
    case 4:
      SunAndCloud(p, ink);
      break;
    case 5:
      Clapperboard(p, ink);
      break;
    case 6:
      Hourglass(p, ink);
      break;
    default:
      break;
  }
}

}  // namespace brainspin::art

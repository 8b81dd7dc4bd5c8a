// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Explorer's Almanac": a compass rose for the wild; space, oceans, inventions, music, food and
// drink, words and language.
#include <QRadialGradient>

#include "render/symbol_kit.h"

namespace brainspin::art {
namespace {

// Stacks the disc, a pale star, the gold star, the red needle and the white hub, in that order.
// DrawExploreSymbol then lays the wild ribbon over y 66 to 90, so nothing important should stand
// there.
void Compass(QPainter& p, const Ink& ink) {
  QRadialGradient back(QPointF(40, 36), 64);
  back.setColorAt(0, QColor(0x40, 0xA0, 0xA0));
  back.setColorAt(1, QColor(0x08, 0x30, 0x40));
  p.setPen(OutlinePen(ink));
  p.setBrush(back);
  p.drawEllipse(QRectF(4, 4, 92, 92));
  const QPointF c(50, 50);
  // Four tips lie 90 degrees apart, so a turn of -45 puts these on the diagonals. The star comes
  // before the gold one, which covers its middle.
  Solid(p, Star(c, 30, 9, 4, -45), QColor(0xC0, 0xE0, 0xE8), Ink{ink.outline * 0.7, ink.small});
  Solid(p, Star(c, 44, 11, 4), Shaded(QRectF(6, 6, 88, 88), QColor(0xFF, 0xF0, 0x90), QColor(0xE0, 0x80, 0x00)), ink);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x10, 0x10));
  QPainterPath north;
  // The needle starts at y 6, which is the centre's 50 less the large star's outer radius of 44.
  // Changing that radius means moving this point too.
  north.moveTo(50, 6);
  north.lineTo(58, 42);
  north.lineTo(42, 42);
  north.closeSubpath();
  p.drawPath(north);
  p.setPen(OutlinePen(Ink{ink.outline * 0.7, ink.small}));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawEllipse(c, 6, 6);
}

// The ring must pass behind and in front of the planet, so it is drawn twice, with the planet in
// between and the second time clipped to its front half.
void Planet(QPainter& p, const Ink& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x30, 0x80));
  for (const QPointF& star : {QPointF(14, 16), QPointF(84, 84), QPointF(88, 20)}) {
    p.drawPath(Star(star, 8, 3, 4));
  }
  const QPointF c(50, 50);
  const QBrush ringBrush = Shaded(QRectF(4, 30, 92, 40), QColor(0xFF, 0xE0, 0xA0), QColor(0xB0, 0x70, 0x20));
  // The origin moves to the planet's centre, tilted 20 degrees anticlockwise, so ring, body and
  // bands can use plain upright coordinates.
  p.save();
  p.translate(c);
  p.rotate(-20);
  // The back of the ring, then the planet, then the front of the ring over it.
  QPainterPath ring;
  ring.addEllipse(QPointF(0, 0), 46, 15);
  ring.addEllipse(QPointF(0, 0), 34, 9);
  // With odd-even filling the inner ellipse is a hole: a point 40 units along the ring's long axis
  // lies in one ellipse and is filled, one at 20 lies in both and is not.
  ring.setFillRule(Qt::OddEvenFill);
  Solid(p, ring, ringBrush, Ink{ink.outline * 0.8, ink.small});
  QRadialGradient body(QPointF(-10, -12), 40);
  body.setColorAt(0, QColor(0xFF, 0xC0, 0x70));
  body.setColorAt(1, QColor(0xC0, 0x40, 0x10));
  p.setPen(OutlinePen(ink));
  p.setBrush(body);
  p.drawEllipse(QPointF(0, 0), 27, 27);
  if (!ink.small) {
    p.setPen(QPen(QColor(0xA0, 0x30, 0x10, 120), 3));
    // The ends stay just inside the disc of radius 27: at 8 units from the centre it is about 25.8
    // units wide to each side, at 4 units about 26.7.
    p.drawLine(QPointF(-24, 8), QPointF(24, 8));
    p.drawLine(QPointF(-26, -4), QPointF(26, -4));
  }
  // The clip is in the tilted coordinates, so it keeps the half of the ring below its own long
  // axis. It also replaces the clip in force until then, which the restore brings back.
  p.setClipRect(QRectF(-50, 0, 100, 30));
  Solid(p, ring, ringBrush, Ink{ink.outline * 0.8, ink.small});
  p.restore();
  // Drawn after the restore, so it is placed in cell coordinates and not tilted.
  Shine(p, QPointF(40, 38), 7, 5);
}

// Body and tail are one path, so no outline separates them. The head points left.
void Fish(QPainter& p, const Ink& ink) {
  QPainterPath body;
  body.moveTo(10, 44);
  body.cubicTo(26, 14, 60, 14, 74, 40);
  body.lineTo(92, 24);
  body.lineTo(88, 44);
  body.lineTo(92, 64);
  body.lineTo(74, 48);
  body.cubicTo(60, 72, 26, 72, 10, 44);
  body.closeSubpath();
  Solid(p, body, Shaded(QRectF(10, 18, 82, 52), QColor(0x60, 0xE8, 0xF0), QColor(0x08, 0x70, 0xB0)), ink);
  p.setPen(OutlinePen(Ink{ink.outline * 0.7, ink.small}));
  p.setBrush(Qt::NoBrush);
  // Angles count in sixteenths of a degree, anticlockwise from the right. The arc runs from 60 to
  // -60 degrees, the right-hand side of its ellipse, and so bulges towards the tail as a gill.
  p.drawArc(QRectF(36, 26, 20, 36), 60 * 16, -120 * 16);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawEllipse(QPointF(24, 38), 5.5, 5.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x10, 0x10, 0x20));
  p.drawEllipse(QPointF(25, 38), 2.8, 2.8);
  QPainterPath waves;
  for (double y : {80.0, 92.0}) {
    waves.moveTo(4, y);
    // Each turn adds a crest and a trough over 48 units: the first runs from x 4 to 52, the second
    // from 52 to 100.
    for (int i = 0; i < 2; ++i) {
      waves.quadTo(16 + 48 * i, y - 7, 28 + 48 * i, y);
      waves.quadTo(40 + 48 * i, y + 7, 52 + 48 * i, y);
    }
  }
  p.setPen(QPen(QColor(0x10, 0x50, 0xC0), ink.outline * 1.1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.save();
  // The waves end right at the cell's edge, x 100, and their round caps would stick out beyond it.
  // This clip replaces the current one, hence the save and restore.
  p.setClipRect(QRectF(0, 0, 100, 100));
  p.drawPath(waves);
  p.restore();
}

// The rays, glass, filament and cap are drawn in that order; the cap goes over the glass's lower
// edge at y 70 and the small contact over the cap's.
void Bulb(QPainter& p, const Ink& ink) {
  p.setPen(QPen(QColor(0xF0, 0xA0, 0x00), ink.outline * 1.0, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF& ray : {QLineF(50, 2, 50, 9), QLineF(14, 16, 20, 22), QLineF(86, 16, 80, 22), QLineF(2, 44, 10, 44),
                            QLineF(98, 44, 90, 44)}) {
    p.drawLine(ray);
  }
  QPainterPath glass;
  glass.moveTo(38, 70);
  glass.cubicTo(36, 58, 18, 52, 18, 40);
  glass.cubicTo(18, 22, 32, 12, 50, 12);
  glass.cubicTo(68, 12, 82, 22, 82, 40);
  glass.cubicTo(82, 52, 64, 58, 62, 70);
  glass.closeSubpath();
  QRadialGradient light(QPointF(44, 34), 44);
  light.setColorAt(0, QColor(0xFF, 0xFF, 0xE0));
  light.setColorAt(1, QColor(0xFF, 0xD0, 0x20));
  Solid(p, glass, light, ink);
  p.setPen(OutlinePen(Ink{ink.outline * 0.7, ink.small}, QColor(0xB0, 0x60, 0x00)));
  p.setBrush(Qt::NoBrush);
  // The filament's thin lines would only blur the small picture.
  if (!ink.small)
    p.drawPolyline(QPolygonF({QPointF(42, 68), QPointF(42, 46), QPointF(50, 40), QPointF(58, 46), QPointF(58, 68)}));
  // The filament's brown pen is still set, so the cap needs the outline pen again.
  p.setPen(OutlinePen(ink));
  p.setBrush(Shaded(QRectF(36, 70, 28, 22), QColor(0xE0, 0xE0, 0xE8), QColor(0x70, 0x70, 0x80)));
  p.drawRoundedRect(QRectF(36, 70, 28, 18), 3, 3);
  p.drawLine(QPointF(37, 76), QPointF(63, 76));
  p.drawLine(QPointF(37, 82), QPointF(63, 82));
  p.setBrush(QColor(0x40, 0x40, 0x48));
  p.drawRoundedRect(QRectF(43, 88, 14, 7), 3, 3);
  Shine(p, QPointF(36, 30), 6, 9);
}

// Both notes and their beam are merged into one shape, so the outline runs around the whole and
// not through the places where the parts overlap.
void Notes(QPainter& p, const Ink& ink) {
  const QBrush ink2 = Shaded(QRectF(10, 10, 80, 80), QColor(0x50, 0x50, 0xE0), QColor(0x10, 0x08, 0x60));
  QPainterPath notes;
  notes.addEllipse(QPointF(26, 78), 15, 11);
  notes.addEllipse(QPointF(74, 68), 15, 11);
  notes.addRect(QRectF(36, 20, 7, 58));
  notes.addRect(QRectF(84, 10, 7, 58));
  QPainterPath beam;
  // The beam slopes up 12 units from the left stem's outer edge at x 36 to the right stem's at 91,
  // covering both stem tops.
  beam.moveTo(36, 18);
  beam.lineTo(91, 6);
  beam.lineTo(91, 22);
  beam.lineTo(36, 34);
  beam.closeSubpath();
  notes.addPath(beam);
  // Under odd-even filling the overlaps of heads, stems and beam would turn into holes. The
  // winding rule must be set before simplified(), which uses it to work out the merged outline.
  notes.setFillRule(Qt::WindingFill);
  notes = notes.simplified();
  p.save();
  p.translate(-4, 4);
  Solid(p, notes, ink2, ink);
  p.restore();
  // These come after the restore, so they must allow for the shift by (-4, 4) themselves: the left
  // head ends up at (22, 82) and the right at (70, 72), and each shine lies 2 units left and 4
  // above.
  Shine(p, QPointF(20, 78), 5, 3.5);
  Shine(p, QPointF(68, 68), 5, 3.5);
}

// The plate spans x 18 to 82, which leaves room for the fork up to 17 and the knife from 86.
void Plate(QPainter& p, const Ink& ink) {
  p.setPen(OutlinePen(ink));
  p.setBrush(Shaded(QRectF(16, 14, 68, 72), QColor(0xFF, 0xFF, 0xFF), QColor(0xB0, 0xC0, 0xD0)));
  p.drawEllipse(QPointF(50, 50), 32, 32);
  p.setPen(QPen(QColor(0x30, 0x70, 0xD0), ink.small ? 3.5 : 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 50), 23, 23);
  // A red apple on the plate.
  QRadialGradient apple(QPointF(44, 44), 22);
  apple.setColorAt(0, QColor(0xFF, 0x60, 0x40));
  apple.setColorAt(1, QColor(0xA0, 0x00, 0x10));
  p.setPen(OutlinePen(Ink{ink.outline * 0.8, ink.small}));
  p.setBrush(apple);
  QPainterPath fruit;
  fruit.addEllipse(QPointF(44, 54), 12, 13);
  fruit.addEllipse(QPointF(56, 54), 12, 13);
  // Two overlapping ellipses make the apple, with dips at top and bottom. The winding rule and
  // simplified() merge them, so no line crosses the middle.
  fruit.setFillRule(Qt::WindingFill);
  p.drawPath(fruit.simplified());
  p.setBrush(QColor(0x40, 0xB0, 0x30));
  p.drawEllipse(QPointF(56, 38), 6, 3.5);
  // Fork on the left, knife on the right.
  const QBrush steel = Shaded(QRectF(0, 10, 100, 84), QColor(0xF0, 0xF0, 0xF8), QColor(0x80, 0x88, 0x98));
  p.setPen(OutlinePen(Ink{ink.outline * 0.8, ink.small}));
  p.setBrush(steel);
  p.drawRoundedRect(QRectF(6, 44, 7, 48), 3, 3);
  QPainterPath fork;
  fork.addRoundedRect(QRectF(2, 12, 15, 32), 4, 4);
  p.drawPath(fork);
  // Two lines in the outline's colour split the head into three tines; in a small picture they
  // would fill it up.
  if (!ink.small) {
    p.drawLine(QPointF(7, 12), QPointF(7, 30));
    p.drawLine(QPointF(12, 12), QPointF(12, 30));
  }
  QPainterPath knife;
  knife.moveTo(86, 10);
  knife.cubicTo(98, 20, 98, 40, 94, 52);
  knife.lineTo(86, 52);
  knife.closeSubpath();
  p.drawPath(knife);
  // The handle starts at y 50, 2 units above the blade's end, so no gap shows between them.
  p.drawRoundedRect(QRectF(86, 50, 8, 42), 3, 3);
}

void Speech(QPainter& p, const Ink& ink) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(4, 8, 92, 64), 22, 22);
  QPainterPath tail;
  tail.moveTo(24, 64);
  tail.lineTo(16, 94);
  tail.lineTo(46, 68);
  tail.closeSubpath();
  // The tail reaches 8 units into the bubble, from y 64 to its bottom at 72. Uniting the two
  // removes the line that would otherwise part them.
  bubble = bubble.united(tail);
  Solid(p, bubble, Shaded(QRectF(4, 8, 92, 80), QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xD8, 0xFF)), ink);
  // Small pictures give the letters a slightly larger box, 72 by 46 units instead of 68 by 42.
  const QRectF words = ink.small ? QRectF(14, 16, 72, 46) : QRectF(16, 18, 68, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC0, 0x10, 0x30));
  p.drawPath(TextPath(QStringLiteral("Aa"), words));
}

}  // namespace

// The wild's ribbon has to follow the compass to lie on top of it. Numbers outside 0 to 6 draw
// nothing.
void DrawExploreSymbol(QPainter& p, int symbol, const Ink& ink) {
  switch (symbol) {
    case 0:
      Compass(p, ink);
      DrawWildRibbon(p, ink);
      break;
    case 1:
      Planet(p, ink);
      break;
    case 2:
      Fish(p, ink);
      break;
    case 3:
      Bulb(p, ink);
      break;
    case 4:
      Notes(p, ink);
      break;
    case 5:
      Plate(p, ink);
      break;
    case 6:
      Speech(p, ink);
      break;
    default:
      break;
  }
}

}  // namespace brainspin::art

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "General Knowledge": a brain for the wild; science, geography, history, arts and literature,
// sport and games, nature.
#include <QRadialGradient>

#include "render/symbol_kit.h"

namespace brainspin::art {
namespace {

// The brain lies on a dark disc, its folds drawn over it as open lines. DrawGeneralSymbol puts the
// wild ribbon across y 66 to 90 afterwards, which hides the brain's lower end at 76.
void Brain(QPainter& p, const Ink& ink) {
  QRadialGradient back(QPointF(40, 36), 66);
  back.setColorAt(0, QColor(0x60, 0x40, 0xD0));
  back.setColorAt(1, QColor(0x20, 0x10, 0x60));
  p.setPen(OutlinePen(ink));
  p.setBrush(back);
  p.drawEllipse(QRectF(4, 4, 92, 92));
  // Two lobes of bumps around a centre line.
  QPainterPath brain;
  brain.addEllipse(QPointF(36, 50), 24, 26);
  brain.addEllipse(QPointF(64, 50), 24, 26);
  brain.addEllipse(QPointF(50, 34), 26, 16);
  // The three ellipses overlap widely. The winding rule fills the overlaps, and simplified()
  // leaves a single outline around the whole.
  brain.setFillRule(Qt::WindingFill);
  brain = brain.simplified();
  Solid(p, brain, Shaded(QRectF(12, 20, 76, 58), QColor(0xFF, 0xC8, 0xD8), QColor(0xE0, 0x60, 0x90)), ink);
  QPen fold = OutlinePen(Ink{ink.outline * 0.8, ink.small}, QColor(0x90, 0x20, 0x50));
  p.setPen(fold);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(50, 24), QPointF(50, 74));
  // One path holds several separate strokes, each begun by a moveTo. Left and right mirror each
  // other about x = 50: 22 against 78, 42 against 58.
  QPainterPath folds;
  folds.moveTo(22, 44);
  folds.cubicTo(30, 36, 36, 48, 42, 40);
  folds.moveTo(58, 40);
  folds.cubicTo(64, 48, 70, 36, 78, 44);
  // The lower pair of folds would crowd the small picture, so it keeps the upper pair only.
  if (!ink.small) {
    folds.moveTo(24, 60);
    folds.cubicTo(32, 54, 36, 66, 44, 58);
    folds.moveTo(56, 58);
    folds.cubicTo(64, 66, 68, 54, 76, 60);
  }
  p.drawPath(folds);
  Shine(p, QPointF(34, 34), 7, 4);
}

// Fills first, outline last: the glass is filled without a pen, the liquid and bubbles go over it,
// and the same glass path is then stroked on top to cover the edges of the fills.
void Flask(QPainter& p, const Ink& ink) {
  QPainterPath glass;
  glass.moveTo(40, 8);
  glass.lineTo(60, 8);
  glass.lineTo(60, 36);
  glass.lineTo(86, 84);
  glass.quadTo(88, 92, 80, 92);
  glass.lineTo(20, 92);
  glass.quadTo(12, 92, 14, 84);
  glass.lineTo(40, 36);
  glass.closeSubpath();
  QPainterPath liquid;
  // The lower corners repeat those of the glass and must change with them. At y 60 the glass walls
  // stand at x 27 and 73, so the surface from 28 to 72 ends 1 unit inside, under the outline.
  liquid.moveTo(28, 60);
  liquid.lineTo(72, 60);
  liquid.lineTo(86, 84);
  liquid.quadTo(88, 92, 80, 92);
  liquid.lineTo(20, 92);
  liquid.quadTo(12, 92, 14, 84);
  liquid.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0xF4, 0xFF));
  p.drawPath(glass);
  p.setBrush(Shaded(QRectF(14, 60, 74, 32), QColor(0x80, 0xFF, 0x60), QColor(0x10, 0x90, 0x20)));
  p.drawPath(liquid);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF, 210));
  p.setPen(OutlinePen(Ink{ink.outline * 0.6, ink.small}, QColor(0x10, 0x70, 0x20)));
  p.drawEllipse(QPointF(44, 76), 5, 5);
  p.drawEllipse(QPointF(60, 82), 4, 4);
  // This bubble is above the liquid's surface at y 60, as if it had just escaped.
  if (!ink.small) p.drawEllipse(QPointF(52, 50), 3.5, 3.5);
  p.setPen(OutlinePen(ink));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glass);
  p.drawLine(QPointF(34, 8), QPointF(66, 8));
  Shine(p, QPointF(30, 74), 4, 10, 150);
}

// The sea has no outline at first; land and grid lines are clipped to it, and the outline follows
// at the end to cover the edge where they were cut.
void Globe(QPainter& p, const Ink& ink) {
  QRadialGradient sea(QPointF(38, 36), 60);
  sea.setColorAt(0, QColor(0x70, 0xC8, 0xFF));
  sea.setColorAt(1, QColor(0x08, 0x40, 0xB0));
  const QPointF c(50, 50);
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(c, 42, 42);
  p.save();
  QPainterPath clip;
  clip.addEllipse(c, 42, 42);
  // Intersecting keeps the clip already set, such as the sheet's cell, instead of replacing it.
  // Land needs the clip: its corner at (20, 20) is about 42.4 units from the centre, just past the
  // radius of 42.
  p.setClipPath(clip, Qt::IntersectClip);
  QPainterPath land;
  land.moveTo(20, 20);
  land.cubicTo(34, 10, 50, 18, 46, 30);
  land.cubicTo(42, 40, 52, 46, 44, 56);
  land.cubicTo(38, 64, 30, 56, 24, 62);
  land.cubicTo(12, 60, 8, 36, 20, 20);
  // A moveTo without closing the first shape starts the second land mass; filling closes both by
  // itself.
  land.moveTo(60, 40);
  land.cubicTo(72, 34, 90, 44, 88, 60);
  land.cubicTo(86, 74, 74, 86, 64, 88);
  land.cubicTo(58, 76, 66, 66, 58, 58);
  land.cubicTo(54, 50, 56, 44, 60, 40);
  p.setBrush(Shaded(QRectF(8, 10, 84, 80), QColor(0x90, 0xE0, 0x50), QColor(0x20, 0x80, 0x20)));
  p.setPen(OutlinePen(Ink{ink.outline * 0.6, ink.small}, QColor(0x10, 0x50, 0x10)));
  p.drawPath(land);
  if (!ink.small) {
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    // An upright ellipse 36 units wide and as high as the globe gives the two curved meridians;
    // the lines below add the equator and the middle one.
    p.drawEllipse(c, 18, 42);
    p.drawLine(QPointF(8, 50), QPointF(92, 50));
    p.drawLine(QPointF(50, 8), QPointF(50, 92));
  }
  p.restore();
  p.setPen(OutlinePen(ink));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 42, 42);
  Shine(p, QPointF(34, 30), 10, 7);
}

// Works from the roof down to the steps, with the same two stone colours shaded anew over each
// part.
void Temple(QPainter& p, const Ink& ink) {
  const QColor stone(0xF0, 0xE0, 0xB8);
  const QColor shade(0xB8, 0x98, 0x60);
  QPainterPath roof;
  roof.moveTo(50, 8);
  roof.lineTo(94, 32);
  roof.lineTo(6, 32);
  roof.closeSubpath();
  Solid(p, roof, Shaded(QRectF(6, 8, 88, 24), stone, shade), ink);
  p.setPen(OutlinePen(ink));
  p.setBrush(Shaded(QRectF(8, 32, 84, 8), stone, shade));
  p.drawRect(QRectF(8, 32, 84, 8));
  // Fewer columns keep the gaps open in a small picture: 22 units between three, about 10.7
  // between four.
  const int columns = ink.small ? 3 : 4;
  // Dividing by one less than the count fixes the first and last column at x 16 and 84 for either
  // count; the step is 34 units for three and about 22.7 for four.
  const double span = 68.0 / (columns - 1);
  for (int i = 0; i < columns; ++i) {
    const double x = 16 + span * i;
    p.setBrush(Shaded(QRectF(x, 40, 12, 40), stone, shade));
    p.drawRect(QRectF(x, 40, 12, 40));
  }
  p.setBrush(Shaded(QRectF(6, 80, 88, 12), stone, shade));
  // The second step is wider than the first, 100 units against 92, and starts at y 87 where the
  // first ends. Both share one brush, so the shading runs on from one to the other.
  p.drawRect(QRectF(4, 80, 92, 7));
  p.drawRect(QRectF(0, 87, 100, 7));
}

// The cover lies underneath and shows as a red border around the pages, which go over it one at a
// time; the quill comes last, across the right page.
void Book(QPainter& p, const Ink& ink) {
  p.setPen(OutlinePen(ink));
  p.setBrush(QColor(0xA0, 0x10, 0x20));
  QPainterPath cover;
  cover.moveTo(4, 30);
  cover.lineTo(50, 38);
  cover.lineTo(96, 30);
  cover.lineTo(96, 84);
  cover.lineTo(50, 92);
  cover.lineTo(4, 84);
  cover.closeSubpath();
  p.drawPath(cover);
  // Both pages come from one set of steps, mirrored by the outer edge at x 8 or 92. The curves
  // bend at the middle of the page: (8 + 50) / 2 = 29 on the left, 71 on the right.
  for (const bool left : {true, false}) {
    QPainterPath page;
    const double outer = left ? 8 : 92;
    page.moveTo(50, 34);
    page.quadTo((outer + 50) / 2, left ? 18 : 18, outer, 26);
    page.lineTo(outer, 78);
    page.quadTo((outer + 50) / 2, 72, 50, 86);
    page.closeSubpath();
    Solid(p, page, QColor(0xFF, 0xFB, 0xEE), Ink{ink.outline * 0.8, ink.small});
    if (!ink.small) {
      p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 1.6));
      // Four lines of writing at y 38, 48, 58 and 68. The grey pen set for them is replaced by
      // Solid when the next page or the quill is drawn.
      for (int line = 0; line < 4; ++line) {
        const double y = 38 + 10 * line;
        p.drawLine(QPointF(left ? 16 : 58, y), QPointF(left ? 42 : 84, y));
      }
    }
  }
  // The quill.
  QPainterPath quill;
  quill.moveTo(60, 64);
  quill.cubicTo(70, 40, 84, 16, 96, 4);
  quill.cubicTo(92, 24, 80, 46, 60, 64);
  Solid(p, quill, Shaded(QRectF(60, 4, 36, 60), QColor(0x60, 0xC0, 0xFF), QColor(0x10, 0x40, 0xB0)),
        Ink{ink.outline * 0.8, ink.small});
}

// One gold brush spans the whole trophy, so its shading runs on from the cup through the stem to
// the foot instead of starting again on each.
void Trophy(QPainter& p, const Ink& ink) {
  const QBrush gold = Shaded(QRectF(14, 8, 72, 84), QColor(0xFF, 0xF0, 0x90), QColor(0xC0, 0x78, 0x00));
  // The handles are stroked twice, wide and dark, then narrow and gold. With an outline of 3.2
  // that is 5.12 units under 2.24, which leaves a dark edge of 1.44 on both sides.
  p.setPen(OutlinePen(Ink{ink.outline * 1.6, ink.small}, QColor(0x20, 0x20, 0x28)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(8, 18, 24, 26));
  p.drawEllipse(QRectF(68, 18, 24, 26));
  p.setPen(QPen(QColor(0xE8, 0xB0, 0x20), ink.outline * 0.7));
  p.drawEllipse(QRectF(8, 18, 24, 26));
  p.drawEllipse(QRectF(68, 18, 24, 26));
  // Drawn after the handles so that it hides their inner parts, and they seem to join its sides.
  QPainterPath cup;
  cup.moveTo(20, 10);
  cup.lineTo(80, 10);
  cup.cubicTo(80, 44, 66, 58, 50, 60);
  cup.cubicTo(34, 58, 20, 44, 20, 10);
  cup.closeSubpath();
  Solid(p, cup, gold, ink);
  p.setPen(OutlinePen(ink));
  p.setBrush(gold);
  p.drawRect(QRectF(44, 60, 12, 14));
  p.drawRoundedRect(QRectF(28, 74, 44, 8), 2, 2);
  p.setBrush(QColor(0x60, 0x30, 0x10));
  p.drawRect(QRectF(24, 82, 52, 12));
  Solid(p, Star(QPointF(50, 32), 13, 6, 5), QColor(0xFF, 0xFF, 0xF0), Ink{ink.outline * 0.6, ink.small});
  Shine(p, QPointF(30, 26), 4, 10, 160);
}

// The blade is filled first and its veins are drawn over it as one path of open strokes, with no
// brush so that nothing between them is filled.
void Leaf(QPainter& p, const Ink& ink) {
  QPainterPath leaf;
  leaf.moveTo(14, 86);
  leaf.cubicTo(6, 44, 40, 10, 92, 8);
  leaf.cubicTo(94, 58, 60, 92, 14, 86);
  leaf.closeSubpath();
  Solid(p, leaf, Shaded(QRectF(10, 8, 84, 80), QColor(0xA0, 0xF0, 0x60), QColor(0x18, 0x80, 0x20)), ink);
  p.setPen(OutlinePen(Ink{ink.outline * 0.9, ink.small}, QColor(0x10, 0x50, 0x10)));
  p.setBrush(Qt::NoBrush);
  QPainterPath veins;
  // The main vein starts at (6, 94), outside the blade's corner at (14, 86), so its first stretch
  // serves as the stalk.
  veins.moveTo(6, 94);
  veins.cubicTo(30, 70, 60, 40, 86, 14);
  // Two pairs of side veins fork off at (34, 63) and (54, 44); the second moveTo to the same point
  // starts the other branch of a pair. Small pictures keep the main vein alone.
  if (!ink.small) {
    veins.moveTo(34, 63);
    veins.lineTo(30, 40);
    veins.moveTo(34, 63);
    veins.lineTo(58, 66);
    veins.moveTo(54, 44);
    veins.lineTo(52, 24);
    veins.moveTo(54, 44);
    veins.lineTo(76, 44);
  }
  p.drawPath(veins);
  Shine(p, QPointF(40, 34), 8, 5, 130);
}

}  // namespace

// The brain gets the ribbon because it has no word of its own; the ribbon must come second to lie
// on top. Numbers outside 0 to 6 draw nothing.
void DrawGeneralSymbol(QPainter& p, int symbol, const Ink& ink) {
  switch (symbol) {
    case 0:
      Brain(p, ink);
      DrawWildRibbon(p, ink);
      break;
    case 1:
      Flask(p, ink);
      break;
    case 2:
      Globe(p, ink);
      break;
    case 3:
      Temple(p, ink);
      break;
    case 4:
      Book(p, ink);
      break;
    case 5:
      Trophy(p, ink);
      break;
    case 6:
      Leaf(p, ink);
      break;
    default:
      break;
  }
}

}  // namespace brainspin::art

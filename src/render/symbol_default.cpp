// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own symbols, in the classic fruit-machine style: lucky seven, bar, bell, grapes,
// orange and cherries, with a gold star for the wild.
#include <QRadialGradient>

#include "render/symbol_kit.h"

namespace brainspin::art {
namespace {

// The digit is the whole picture here, so its outline is 1.2 times the usual one: 3.84 units
// large, 6 units small. The shine lies on the upper stroke.
void Seven(QPainter& p, const Ink& ink) {
  const QRectF box(18, 6, 64, 88);
  Solid(p, TextPath(QStringLiteral("7"), box, true), Shaded(box, QColor(0xFF, 0x60, 0x50), QColor(0xB0, 0x00, 0x10)),
        Ink{ink.outline * 1.2, ink.small});
  Shine(p, QPointF(44, 22), 10, 4, 150);
}

// Built from the back forwards: the dark plate, a gold frame 5 units inside its edge, then the
// word within the frame.
void Bar(QPainter& p, const Ink& ink) {
  const QRectF plate(6, 26, 88, 48);
  p.setPen(OutlinePen(ink));
  p.setBrush(Shaded(plate, QColor(0x50, 0x50, 0x58), QColor(0x08, 0x08, 0x10)));
  p.drawRoundedRect(plate, 10, 10);
  // The frame is wider in the small picture to stay visible: 3.5 units come to about 0.9 pixels in
  // a 32-pixel cell.
  QPen gold(QColor(0xF0, 0xC0, 0x30), ink.small ? 3.5 : 3.0);
  p.setPen(gold);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(plate.adjusted(5, 5, -5, -5), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  // The inset leaves 64 by 26 units for the letters, well inside the gold frame.
  p.drawPath(TextPath(QStringLiteral("BAR"), plate.adjusted(12, 11, -12, -11)));
}

// The order of drawing does the overlapping: the clapper goes first so that the bell hides its
// upper part, then the rim covers the bell's lower edge and the knob its top.
void Bell(QPainter& p, const Ink& ink) {
  QPainterPath bell;
  // The outline mirrors itself about x = 50 (24 against 76, 10 against 90), so a change on one
  // side needs its counterpart on the other.
  bell.moveTo(50, 10);
  bell.cubicTo(26, 10, 24, 36, 24, 50);
  bell.cubicTo(24, 64, 18, 70, 10, 78);
  bell.lineTo(90, 78);
  bell.cubicTo(82, 70, 76, 64, 76, 50);
  bell.cubicTo(76, 36, 74, 10, 50, 10);
  bell.closeSubpath();
  p.setPen(OutlinePen(ink));
  p.setBrush(QColor(0x70, 0x50, 0x10));
  // Spans y 75 to 93. The bell ends at 78 and the rim at 82, so only the lower part shows.
  p.drawEllipse(QPointF(50, 84), 10, 9);  // the clapper
  Solid(p, bell, Shaded(QRectF(10, 10, 80, 68), QColor(0xFF, 0xF0, 0x80), QColor(0xD0, 0x80, 0x00)), ink);
  p.setPen(OutlinePen(ink));
  p.setBrush(QColor(0xE0, 0xA0, 0x10));
  p.drawRoundedRect(QRectF(8, 74, 84, 8), 4, 4);
  p.drawEllipse(QPointF(50, 8), 5, 5);
  Shine(p, QPointF(38, 34), 6, 14);
}

// Leaf and stalk come first so that the berries cover the stalk's lower end. The berries overlap,
// and later ones lie over earlier ones.
void Grapes(QPainter& p, const Ink& ink) {
  p.setPen(OutlinePen(ink, QColor(0x20, 0x50, 0x10)));
  p.setBrush(QColor(0x40, 0xA0, 0x30));
  QPainterPath leaf;
  leaf.moveTo(50, 18);
  leaf.cubicTo(60, 2, 84, 4, 90, 12);
  leaf.cubicTo(80, 24, 62, 26, 50, 18);
  p.drawPath(leaf);
  p.setPen(OutlinePen(ink, QColor(0x50, 0x30, 0x10)));
  p.drawLine(QPointF(50, 24), QPointF(46, 8));
  // Rows of three, four, three and two. Neighbours in a row are 16 units apart, less than a
  // berry's width of 20, which leaves no gaps in the bunch.
  const QPointF berries[] = {{34, 34}, {50, 32}, {66, 34}, {26, 50}, {42, 50}, {58, 50},
                             {74, 50}, {34, 66}, {50, 66}, {66, 66}, {42, 82}, {58, 82}};
  const double r = ink.small ? 10.5 : 10.0;
  for (const QPointF& c : berries) {
    // The bright spot sits up and to the left. The far rim is 5 + 10 = 15 units from it, just past
    // the gradient's 14 at radius 10, so the berry reaches its darkest colour there.
    QRadialGradient berry(QPointF(c.x() - 3, c.y() - 4), r * 1.4);
    berry.setColorAt(0, QColor(0xC0, 0x70, 0xE8));
    berry.setColorAt(1, QColor(0x50, 0x10, 0x80));
    p.setPen(OutlinePen(Ink{ink.outline * 0.8, ink.small}));
    p.setBrush(berry);
    p.drawEllipse(c, r, r);
  }
  if (!ink.small) {
    // A second pass, after the last berry, so that no berry covers the shine of another.
    for (const QPointF& c : berries) Shine(p, QPointF(c.x() - 3, c.y() - 4), 3, 2.5, 200);
  }
}

// The leaf and stalk go over the fruit's top edge at y 20, so they seem to grow out of it.
void Orange(QPainter& p, const Ink& ink) {
  QRadialGradient skin(QPointF(38, 40), 52);
  skin.setColorAt(0, QColor(0xFF, 0xC0, 0x40));
  // The middle stop keeps most of the fruit bright and leaves the darkening to the outer 30% of
  // the gradient.
  skin.setColorAt(0.7, QColor(0xF8, 0x80, 0x00));
  skin.setColorAt(1, QColor(0xC0, 0x50, 0x00));
  p.setPen(OutlinePen(ink));
  p.setBrush(skin);
  p.drawEllipse(QPointF(50, 56), 38, 36);
  QPainterPath leaf;
  leaf.moveTo(52, 22);
  leaf.cubicTo(56, 6, 76, 2, 86, 8);
  leaf.cubicTo(78, 22, 64, 26, 52, 22);
  Solid(p, leaf, QColor(0x30, 0xA0, 0x30), ink);
  p.setPen(OutlinePen(ink, QColor(0x60, 0x40, 0x10)));
  p.drawLine(QPointF(50, 22), QPointF(48, 12));
  // A dimple of radius 1.8 would be about half a pixel in a 32-pixel cell, so small pictures go
  // without.
  if (!ink.small) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x60, 0x00, 110));
    for (const QPointF& dimple : {QPointF(62, 62), QPointF(70, 50), QPointF(56, 74), QPointF(72, 68)}) {
      p.drawEllipse(dimple, 1.8, 1.8);
    }
  }
  Shine(p, QPointF(36, 42), 10, 8);
}

// The stems come first so that the cherries cover their lower ends. Both stems end at (62, 12),
// where the leaf starts as well; moving that point means changing all three.
void Cherries(QPainter& p, const Ink& ink) {
  p.setPen(OutlinePen(Ink{ink.outline * 1.2, ink.small}, QColor(0x30, 0x60, 0x10)));
  // The stems are open curves, and drawPath would fill the area between their ends if a brush were
  // set.
  p.setBrush(Qt::NoBrush);
  QPainterPath stems;
  stems.moveTo(30, 62);
  stems.cubicTo(36, 40, 50, 20, 62, 12);
  stems.moveTo(70, 66);
  stems.cubicTo(68, 44, 64, 24, 62, 12);
  p.drawPath(stems);
  QPainterPath leaf;
  leaf.moveTo(62, 12);
  leaf.cubicTo(72, 2, 90, 6, 94, 16);
  leaf.cubicTo(84, 24, 70, 22, 62, 12);
  Solid(p, leaf, QColor(0x40, 0xB0, 0x30), ink);
  // The fruits end at x 48 and begin at x 50, closer than an outline's width, so their outlines
  // touch.
  for (const QPointF& c : {QPointF(28, 70), QPointF(70, 72)}) {
    QRadialGradient cherry(QPointF(c.x() - 6, c.y() - 6), 26);
    cherry.setColorAt(0, QColor(0xFF, 0x50, 0x50));
    cherry.setColorAt(1, QColor(0x90, 0x00, 0x10));
    p.setPen(OutlinePen(ink));
    p.setBrush(cherry);
    p.drawEllipse(c, 20, 19);
    Shine(p, QPointF(c.x() - 7, c.y() - 7), 6, 4, 210);
  }
}

}  // namespace

// The wild star writes its own word, so it gets no ribbon as the wilds of the other sets do.
// Numbers outside 0 to 6 draw nothing.
void DrawDefaultSymbol(QPainter& p, int symbol, const Ink& ink) {
  switch (symbol) {
    case 0:
      DrawWildStar(p, ink);
      break;
    case 1:
      Seven(p, ink);
      break;
    case 2:
      Bar(p, ink);
      break;
    case 3:
      Bell(p, ink);
      break;
    case 4:
      Grapes(p, ink);
      break;
    case 5:
      Orange(p, ink);
      break;
    case 6:
      Cherries(p, ink);
      break;
    default:
      break;
  }
}

}  // namespace brainspin::art

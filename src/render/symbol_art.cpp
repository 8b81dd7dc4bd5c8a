// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/symbol_art.h"

#include <QFont>
#include <QRadialGradient>
#include <QtMath>
#include <string>

#include "platform/game_font.h"
#include "render/symbol_kit.h"
#include "state/files/ascii.h"

namespace brainspin {
namespace art {

// Round joins keep thick outlines from growing long spikes at sharp corners such as star tips, and
// round caps soften the ends of open strokes.
QPen OutlinePen(const Ink& ink, QColor color) {
  QPen pen(color, ink.outline);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// The gradient runs from the area's top left to its bottom right in the painter's own coordinates,
// not relative to the shape being filled. The area should therefore roughly match the shape's box;
// beyond its ends the first or last colour simply continues.
QBrush Shaded(const QRectF& area, QColor light, QColor dark) {
  QLinearGradient gradient(area.topLeft(), area.bottomRight());
  gradient.setColorAt(0, light);
  gradient.setColorAt(1, dark);
  return gradient;
}

// The outer stop is the same colour with alpha 0, so only the opacity changes towards the edge.
QBrush Glow(QPointF centre, double radius, QColor color) {
  QRadialGradient gradient(centre, radius);
  gradient.setColorAt(0, color);
  QColor clear = color;
  clear.setAlpha(0);
  gradient.setColorAt(1, clear);
  return gradient;
}

// Fits the text's outline into the box without distorting it, and centres it there. The smaller of
// the two ratios decides: an outline of 120 by 70 in a box of 60 by 70 gives min(0.5, 1) = 0.5.
// The text must have a visible outline, since its width and height are divisors.
QPainterPath TextPath(const QString& text, const QRectF& box, bool italic) {
  QFont font = GameFont(FontSpec{60, true, italic});
  // The scale below cancels this size out. It only makes the outline large enough to be precise,
  // and hinting is turned off so that glyphs are not bent to the pixel grid of a size that is
  // never shown.
  font.setPixelSize(100);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  // QTransform applies the last call first: the outline's centre moves to the origin, is scaled
  // there, and then goes to the centre of the box. In another order the scale would also shift the
  // text.
  QTransform transform;
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-bounds.center().x(), -bounds.center().y());
  return transform.map(path);
}

// Leaves its pen and brush set on the painter, so a caller that goes on drawing sets its own
// again.
void Solid(QPainter& p, const QPainterPath& path, const QBrush& fill, const Ink& ink) {
  p.setPen(OutlinePen(ink));
  p.setBrush(fill);
  p.drawPath(path);
}

// The glow's radius is the larger of rx and ry, so along the shorter axis the ellipse cuts it off
// before it has faded. With rx 10 and ry 4, the top edge lies at 40% of the radius and still has
// about 60% of the alpha.
void Shine(QPainter& p, QPointF centre, double rx, double ry, int alpha) {
  p.setPen(Qt::NoPen);
  p.setBrush(Glow(centre, std::max(rx, ry), QColor(255, 255, 255, alpha)));
  p.drawEllipse(centre, rx, ry);
}

// Places points * 2 corners, alternating between the outer and inner radius, 180 / points degrees
// apart: 36 degrees for five points. The first tip lies at turnDegrees; as y grows downwards, -90
// points it straight up.
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turnDegrees) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = qDegreesToRadians(turnDegrees + 180.0 * i / points);
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

// A question mark on a soft tile with a dashed frame: whatever stands here, it counts.
void DrawAnySymbol(QPainter& p, const Ink& ink) {
  const QRectF tile(8, 8, 84, 84);
  p.setPen(Qt::NoPen);
  p.setBrush(Shaded(tile, QColor(0xE8, 0xEE, 0xFF), QColor(0xB8, 0xC4, 0xE8)));
  p.drawRoundedRect(tile, 16, 16);
  QPen dashed = OutlinePen(ink, QColor(0x40, 0x50, 0x90));
  // Dash lengths count in pen widths: at an outline of 3.2 the dashes are 6.4 units long and the
  // gaps 4.8.
  dashed.setDashPattern({2.0, 1.5});
  // The round caps from OutlinePen would add half a pen width to both ends of a dash and shrink
  // the gaps from 1.5 widths to 0.5.
  dashed.setCapStyle(Qt::FlatCap);
  p.setPen(dashed);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(tile, 16, 16);
  // The small picture leaves out the word below, so the mark may take its room.
  const QRectF mark = ink.small ? QRectF(24, 16, 52, 68) : QRectF(28, 16, 44, 54);
  Solid(p, TextPath(QStringLiteral("?"), mark), Shaded(mark, QColor(0x50, 0x80, 0xFF), QColor(0x10, 0x20, 0xA0)), ink);
  if (!ink.small) {
    const QRectF word(24, 72, 52, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x30, 0x80));
    p.drawPath(TextPath(QStringLiteral("ANY"), word));
  }
}

// A red ribbon with "WILD" across the lower part of a wild symbol, so it is told apart at once.
void DrawWildRibbon(QPainter& p, const Ink& ink) {
  const QRectF band(6, 66, 88, 24);
  QPainterPath ribbon;
  ribbon.moveTo(band.left(), band.top());
  ribbon.lineTo(band.right(), band.top());
  ribbon.lineTo(band.right() - 5, band.center().y());
  ribbon.lineTo(band.right(), band.bottom());
  ribbon.lineTo(band.left(), band.bottom());
  ribbon.lineTo(band.left() + 5, band.center().y());
  ribbon.closeSubpath();
  Solid(p, ribbon, Shaded(band, QColor(0xF0, 0x30, 0x30), QColor(0x90, 0x00, 0x10)), ink);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  // The inset leaves 60 by 18 units of the 88 by 24 band, which keeps the letters clear of the
  // notched ends.
  p.drawPath(TextPath(QStringLiteral("WILD"), band.adjusted(14, 3, -14, -3)));
}

// A gold star on a purple disc: the wild of the game's own set.
void DrawWildStar(QPainter& p, const Ink& ink) {
  const QRectF disc(4, 4, 92, 92);
  QRadialGradient back(QPointF(38, 34), 64);
  back.setColorAt(0, QColor(0xB0, 0x50, 0xF0));
  back.setColorAt(1, QColor(0x40, 0x08, 0x70));
  p.setPen(OutlinePen(ink));
  p.setBrush(back);
  p.drawEllipse(disc);
  // Without the word, the small star is larger (outer radius 40, inner 18, against 34 and 15.3)
  // and sits lower, near the middle of the disc.
  const QPointF centre(50, ink.small ? 52 : 44);
  const double outer = ink.small ? 40 : 34;
  Solid(p, Star(centre, outer, outer * 0.45, 5),
        Shaded(QRectF(10, 10, 80, 70), QColor(0xFF, 0xF4, 0x90), QColor(0xE0, 0x90, 0x00)), ink);
  Shine(p, QPointF(centre.x() - 6, centre.y() - 10), 7, 5);
  if (!ink.small) {
    const QRectF word(22, 70, 56, 18);
    p.setPen(OutlinePen(Ink{2.0, false}, QColor(0x30, 0x00, 0x50)));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(TextPath(QStringLiteral("WILD"), word));
  }
}

}  // namespace art

namespace {

// What draws each set's symbols 0 to 6.
using SymbolDrawing = void (*)(QPainter& p, int symbol, const art::Ink& ink);
SymbolDrawing DrawingOf(SymbolSet set) {
  switch (set) {
    case SymbolSet::General:
      return art::DrawGeneralSymbol;
    case SymbolSet::Explore:
      return art::DrawExploreSymbol;
    case SymbolSet::Wonders:
      return art::DrawWondersSymbol;
    // Default leaves the switch and shares the final return, so a value outside the enumeration
    // also gets the default drawings.
    case SymbolSet::Default:
      break;
  }
  return art::DrawDefaultSymbol;
}

}  // namespace

// Upper-cases the name and compares it with the stems, so "explore" matches "EXPLORE". This relies
// on the stems being upper case themselves; a name that matches none gives nullopt.
std::optional<SymbolSet> SymbolSetNamed(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = AsciiUpper(c);
  for (const SymbolSet set : kAllSymbolSets) {
    if (upper == SheetStem(set)) return set;
  }
  return std::nullopt;
}

// A set not listed in kBundledSets, as the default is expected to be, gets the default stem.
const char* SheetStem(SymbolSet set) {
  for (const BundledSet& bundled : kBundledSets) {
    if (bundled.symbols == set) return bundled.stem;
  }
  return kDefaultSymbolsStem;
}

namespace {

// Where a small symbol sits in its 100-unit cell: scaled to 82 units, 2 units from the left, so
// that 16 units (5 pixels at 32) stay clear on the right.
constexpr double kSmallScale = 0.82;
constexpr double kSmallLeft = 2.0;

}  // namespace

void DrawSymbol(QPainter& painter, SymbolSet set, int symbol, int size) {
  // The drawing functions leave pens, brushes and transforms changed; the save and the restore at
  // the end keep this from the caller.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(QRectF(0, 0, size, size), Qt::white);
  // From here on the cell is 100 by 100 units at any size, which is why the white fill in pixels
  // comes first.
  painter.scale(size / 100.0, size / 100.0);
  // Thin lines would vanish in a small cell, so its outline is wider in units. At 32 pixels it
  // comes to 5.0 * 0.82 * 0.32, about 1.3 pixels; at 64 pixels to 3.2 * 0.64, about 2.
  const bool small = size <= 40;
  const art::Ink ink{small ? 5.0 : 3.2, small};
  if (small) {
    // In the pay table each small icon covers the right 4 pixels of the one before it, so a small
    // symbol keeps clear of its cell's right side.
    painter.translate(kSmallLeft, 50.0 * (1.0 - kSmallScale));
    painter.scale(kSmallScale, kSmallScale);
  }
  // Symbol 7 looks the same in every set. A number outside 0 to 7 draws nothing and leaves the
  // white square.
  if (symbol == 7) {
    art::DrawAnySymbol(painter, ink);
  } else if (symbol >= 0 && symbol < 7) {
    DrawingOf(set)(painter, symbol, ink);
  }
  painter.restore();
}

// Eight pictures go into nine cells, so the last cell stays white.
QImage BuildSymbolSheet(SymbolSet set, int cellSize) {
  QImage sheet(cellSize * kSheetCells, cellSize * kSheetCells, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int symbol = 0; symbol < kSymbolPictureCount; ++symbol) {
    // Without the save and restore for each cell, the translations would add up from one symbol to
    // the next.
    painter.save();
    // Symbol 5 with cells of 64 goes to column 2, row 1, at (128, 64). The clip is set after the
    // move, so it is in the cell's own coordinates and stops strokes from running into the
    // neighbours.
    painter.translate(cellSize * (symbol % kSheetCells), cellSize * (symbol / kSheetCells));
    painter.setClipRect(0, 0, cellSize, cellSize);
    DrawSymbol(painter, set, symbol, cellSize);
    painter.restore();
  }
  return sheet;
}

}  // namespace brainspin

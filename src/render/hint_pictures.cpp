// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/hint_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

#include "platform/game_font.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "render/machine_art.h"

namespace brainspin {
namespace {

// The hints stand on the window's own grey.
constexpr QRgb kGrey = kWindowBackground;
constexpr FontSpec kHintFont{9.75, true, false};
constexpr int kLineHeight = 15;

// One caption line with a dark edge to its lower right, like the machine's own captions, so the
// colour stands out against the grey.
void EdgedText(Surface& surface, int x, int y, const QString& text, QRgb edge, QRgb face) {
  surface.Text(x + 1, y + 1, text, kHintFont, edge);
  surface.Text(x, y, text, kHintFont, face);
}

void CentredLines(Surface& surface, int centreX, int top, std::initializer_list<const char*> lines, QRgb edge,
                  QRgb face) {
  int y = top;
  for (const char* line : lines) {
    const QString text = QString::fromLatin1(line);
    const int x = centreX - static_cast<int>(TextWidth(text, kHintFont) / 2.0 + 0.5);
    EdgedText(surface, x, y, text, edge, face);
    y += kLineHeight;
  }
}

// A white arrow with a black outline, drawn smooth.
void Arrow(Surface& surface, const QPolygonF& outline) {
  QPainter painter(&surface.image());
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(PaletteColor(0)), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(PaletteColor(15)));
  painter.drawPolygon(outline);
}

}  // namespace

QImage DrawSpinHint() {
  Surface hint(81, 102, kGrey);
  CentredLines(hint, 40, 1, {"Click Here", "to Spin", "the Wheels"}, PaletteColor(0), PaletteColor(12));
  // The shaft ends in a head whose tip touches the bottom edge, above the lever knob.
  const double cx = 40.5;
  Arrow(hint,
        QPolygonF({{cx - 5, 49}, {cx + 5, 49}, {cx + 5, 76}, {cx + 15, 76}, {cx, 100}, {cx - 15, 76}, {cx - 5, 76}}));
  return hint.image();
}

QImage DrawBetHint() {
  Surface hint(159, 39, kGrey);
  CentredLines(hint, 58, 3, {"Click Here to", "Place a Bet"}, PaletteColor(0), PaletteColor(9));
  // Pointing right at the bet label on the dome.
  const double cy = 19.5;
  Arrow(hint, QPolygonF({{118, cy - 4.5},
                         {137, cy - 4.5},
                         {137, cy - 13},
                         {157, cy},
                         {137, cy + 13},
                         {137, cy + 4.5},
                         {118, cy + 4.5}}));
  return hint.image();
}

}  // namespace brainspin

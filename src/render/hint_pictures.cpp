// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/hint_pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

#include "platform/game_font.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "render/machine_art.h"
#include "render/stock_pictures.h"

namespace brainspin {
namespace {

// The hints stand on the window's own grey.
constexpr QRgb kGrey = kWindowBackground;
constexpr FontSpec kHintFont{9.75, true, false};
constexpr int kLineHeight = 15;
// The spin hint's lines are centred on its middle; the bet hint's between its left edge and its arrow.
constexpr int kSpinHintWidth = 81;
constexpr int kSpinCentre = 40;
constexpr int kBetCentre = 58;
constexpr int kBetArrowLeft = 118;

//: Quick Help's hint above the lever, a short line each (little room: about 11 letters a line, 3 lines).
constexpr const char* kSpinHintText = QT_TRANSLATE_NOOP("Machine", "Click Here\nto Spin\nthe Wheels");
//: Quick Help's hint beside the bet label, a short line each (about 16 letters a line, 2 lines).
constexpr const char* kBetHintText = QT_TRANSLATE_NOOP("Machine", "Click Here to\nPlace a Bet");

QStringList Lines(const char* text) { return QCoreApplication::translate("Machine", text).split(QLatin1Char('\n')); }

// 0 for the English words; else their FNV-1a hash, never 0.
int WordsKey(const char* text) {
  const QString words = QCoreApplication::translate("Machine", text);
  if (words == QLatin1String(text)) return 0;
  uint32_t hash = 2166136261u;
  for (const char byte : words.toUtf8()) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
  return static_cast<int>(hash == 0 ? 1 : hash);
}

// One caption line with a dark edge to its lower right, like the machine's own captions, so the
// colour stands out against the grey.
void EdgedText(Surface& surface, int x, int y, const QString& text, QRgb edge, QRgb face) {
  surface.Text(x + 1, y + 1, text, kHintFont, edge);
  surface.Text(x, y, text, kHintFont, face);
}

void CentredLines(Surface& surface, int centreX, int top, const QStringList& lines, QRgb edge, QRgb face) {
  int y = top;
  for (const QString& text : lines) {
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

HintWords SpinHintWords() { return {Lines(kSpinHintText), 3, kSpinHintWidth - 1, kHintFont}; }
HintWords BetHintWords() { return {Lines(kBetHintText), 2, 2 * (kBetArrowLeft - kBetCentre) - 1, kHintFont}; }

StockKey SpinHintKey() { return {Stock::SpinHint, WordsKey(kSpinHintText)}; }
StockKey BetHintKey() { return {Stock::BetHint, WordsKey(kBetHintText)}; }
QImage SpinHint() { return StockPicture(SpinHintKey()); }
QImage BetHint() { return StockPicture(BetHintKey()); }

QImage DrawSpinHint() {
  Surface hint(kSpinHintWidth, 102, kGrey);
  CentredLines(hint, kSpinCentre, 1, Lines(kSpinHintText), PaletteColor(0), PaletteColor(12));
  // The shaft ends in a head whose tip touches the bottom edge, above the lever knob.
  const double cx = 40.5;
  Arrow(hint,
        QPolygonF({{cx - 5, 49}, {cx + 5, 49}, {cx + 5, 76}, {cx + 15, 76}, {cx, 100}, {cx - 15, 76}, {cx - 5, 76}}));
  return hint.image();
}

QImage DrawBetHint() {
  Surface hint(159, 39, kGrey);
  CentredLines(hint, kBetCentre, 3, Lines(kBetHintText), PaletteColor(0), PaletteColor(9));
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

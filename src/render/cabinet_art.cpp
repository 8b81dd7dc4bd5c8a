// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cabinet behind everything the machine draws: a red fruit machine with chrome trim, grey
// plates where the captions, counters and banner go, three white reel windows and the pay-table
// panel. The plates, windows and panel are filled flat last, so their colours are exact.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "render/machine_art.h"

namespace brainspin {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QLinearGradient ChromeBar(double y0, double y1) {
  QLinearGradient g(QPointF(0, y0), QPointF(0, y1));
  g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
  g.setColorAt(0.4, QColor(0xC8, 0xCC, 0xD4));
  g.setColorAt(0.6, QColor(0x88, 0x8C, 0x94));
  g.setColorAt(1.0, QColor(0x48, 0x48, 0x50));
  return g;
}

QLinearGradient RedBody(double x0, double x1) {
  QLinearGradient g(QPointF(x0, 0), QPointF(x1, 0));
  g.setColorAt(0.0, QColor(0x50, 0x00, 0x08));
  g.setColorAt(0.08, QColor(0xB0, 0x10, 0x18));
  g.setColorAt(0.5, QColor(0xD0, 0x20, 0x28));
  g.setColorAt(0.92, QColor(0x98, 0x08, 0x10));
  g.setColorAt(1.0, QColor(0x40, 0x00, 0x08));
  return g;
}

void Flat(QImage& image, const QRect& area, QRgb color) {
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = clipped.left(); x <= clipped.right(); ++x) line[x] = color;
  }
}

void Screw(QPainter& p, QPointF c) {
  QRadialGradient head(QPointF(c.x() - 1, c.y() - 1), 3.5);
  head.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  head.setColorAt(1, QColor(0x60, 0x60, 0x68));
  p.setPen(QPen(QColor(0x30, 0x30, 0x38), 0.8));
  p.setBrush(head);
  p.drawEllipse(c, 2.8, 2.8);
  p.drawLine(QPointF(c.x() - 1.6, c.y() + 1.6), QPointF(c.x() + 1.6, c.y() - 1.6));
}

// A raised or sunken edge of `width` px around `area`.
void Bevel(QImage& image, const QRect& area, int width, QRgb light, QRgb dark) {
  for (int i = 0; i < width; ++i) {
    const QRect r = area.adjusted(i, i, -i, -i);
    Flat(image, QRect(r.left(), r.top(), r.width(), 1), light);
    Flat(image, QRect(r.left(), r.top(), 1, r.height()), light);
    Flat(image, QRect(r.left(), r.bottom(), r.width(), 1), dark);
    Flat(image, QRect(r.right(), r.top(), 1, r.height()), dark);
  }
}

void DrawBody(QPainter& p) {
  // Upper cabinet, with a chrome edge all round.
  const QRectF body(16, 44, 329, 382);
  p.setPen(Qt::NoPen);
  p.setBrush(ChromeBar(44, 426));
  p.drawRoundedRect(body, 6, 6);
  p.setBrush(RedBody(18, 343));
  p.drawRect(body.adjusted(3, 3, -2, -2));
  // Chrome trim over the top band and under the banner.
  p.setBrush(ChromeBar(43, 49));
  p.drawRoundedRect(QRectF(14, 43, 331, 6), 3, 3);
  p.setBrush(ChromeBar(242, 246));
  p.drawRect(QRectF(19, 242, 324, 4));
  // The lever's mount on the right side.
  QRadialGradient hub(QPointF(338, 336), 20);
  hub.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  hub.setColorAt(0.6, QColor(0x90, 0x94, 0x9C));
  hub.setColorAt(1, QColor(0x40, 0x40, 0x48));
  p.setBrush(hub);
  p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1));
  p.drawRoundedRect(QRectF(331.5, 322.5, 16, 40), 5, 5);
  for (const QPointF& c :
       {QPointF(23, 54), QPointF(23, 236), QPointF(23, 414), QPointF(339, 54), QPointF(339, 236), QPointF(339, 414)}) {
    Screw(p, c);
  }
}

void DrawDome(QPainter& p) {
  // A chrome rim just outside the grey half disc; the disc itself is filled flat afterwards.
  p.setPen(Qt::NoPen);
  QRadialGradient rim(QPointF(292, 20), 48);
  rim.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  rim.setColorAt(0.7, QColor(0xA0, 0xA4, 0xAC));
  rim.setColorAt(1, QColor(0x50, 0x50, 0x58));
  p.setBrush(rim);
  QPainterPath dome;
  dome.moveTo(267, 49);
  dome.arcTo(QRectF(267, 0, 69, 98), 180, -180);
  dome.closeSubpath();
  p.drawPath(dome);
}

void DrawReelHousing(QPainter& p) {
  const QRectF housing(30, 76, 306, 145);
  QLinearGradient g(housing.topLeft(), housing.bottomLeft());
  g.setColorAt(0, QColor(0x18, 0x18, 0x20));
  g.setColorAt(0.5, QColor(0x38, 0x38, 0x44));
  g.setColorAt(1, QColor(0x14, 0x14, 0x1A));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(housing);
  for (const QRect& window : kReelWindows) {
    const QRectF bezel = QRectF(window).adjusted(-5, -5, 5, 5);
    QLinearGradient chrome(bezel.topLeft(), bezel.bottomRight());
    chrome.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    chrome.setColorAt(0.5, QColor(0x98, 0x9C, 0xA4));
    chrome.setColorAt(1, QColor(0x40, 0x40, 0x48));
    p.setBrush(chrome);
    p.drawRoundedRect(bezel, 3, 3);
  }
  // Arrows that point at the pay line from both sides.
  p.setBrush(QColor(0xFF, 0xD0, 0x20));
  p.setPen(QPen(QColor(0x40, 0x20, 0x00), 0.8));
  p.drawPolygon(QPolygonF({QPointF(31, 143), QPointF(38, 149.5), QPointF(31, 156)}));
  p.drawPolygon(QPolygonF({QPointF(335, 143), QPointF(328, 149.5), QPointF(335, 156)}));
}

void DrawLowerCabinet(QPainter& p) {
  // The front below the panel: grey, with the coin tray and the pedestal.
  p.setPen(Qt::NoPen);
  p.setBrush(ChromeBar(426, 430));
  p.drawRect(QRectF(16, 426, 329, 3));
  QLinearGradient front(QPointF(18, 0), QPointF(343, 0));
  front.setColorAt(0, QColor(0x60, 0x60, 0x66));
  front.setColorAt(0.04, QColor(0xA6, 0xA6, 0xA6));
  front.setColorAt(0.96, QColor(0xA6, 0xA6, 0xA6));
  front.setColorAt(1, QColor(0x58, 0x58, 0x5E));
  p.setBrush(front);
  p.drawRect(QRectF(18, 429, 325, 72));
  // The coin tray: a dark recess with a chrome lip.
  const QRectF tray(96, 458, 170, 34);
  p.setBrush(ChromeBar(455, 495));
  p.drawRoundedRect(tray.adjusted(-4, -4, 4, 4), 9, 9);
  QLinearGradient well(tray.topLeft(), tray.bottomLeft());
  well.setColorAt(0, QColor(0x04, 0x04, 0x08));
  well.setColorAt(1, QColor(0x38, 0x38, 0x40));
  p.setBrush(well);
  p.drawRoundedRect(tray, 7, 7);
  // The pedestal the machine stands on.
  QPainterPath base;
  base.moveTo(18, 501);
  base.lineTo(343, 501);
  base.lineTo(343, 510);
  base.quadTo(343, 521, 332, 521);
  base.lineTo(29, 521);
  base.quadTo(18, 521, 18, 510);
  base.closeSubpath();
  QLinearGradient plinth(QPointF(0, 501), QPointF(0, 522));
  plinth.setColorAt(0, QColor(0x70, 0x70, 0x78));
  plinth.setColorAt(0.3, QColor(0x50, 0x50, 0x58));
  plinth.setColorAt(1, QColor(0x20, 0x20, 0x26));
  p.setBrush(plinth);
  p.drawPath(base);
  p.setBrush(ChromeBar(500, 503));
  p.drawRect(QRectF(18, 500, 325, 2));
}

}  // namespace

bool InDome(int x, int y) {
  if (!kDomeBox.contains(x, y)) return false;
  const double dx = (x + 0.5 - 301.5) / 31.5;
  const double dy = (y + 0.5 - 49.0) / 46.0;
  return dx * dx + dy * dy <= 1.0;
}

QImage DrawCabinet() {
  QImage image(kCabinetWidth, kCabinetHeight, QImage::Format_RGB32);
  image.fill(kWindowBackground);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawDome(p);
    DrawBody(p);
    DrawReelHousing(p);
    DrawLowerCabinet(p);
  }
  // The exact regions.
  for (int y = kDomeBox.top(); y <= kDomeBox.bottom(); ++y) {
    for (int x = kDomeBox.left(); x <= kDomeBox.right(); ++x) {
      if (InDome(x, y)) image.setPixel(x, y, kCabinetGrey);
    }
  }
  Flat(image, kTopBand, kCabinetGrey);
  for (const QRect& window : kReelWindows) {
    Flat(image, window.adjusted(-1, -1, 1, 1), kBlack);
    Flat(image, window, kWhite);
  }
  // The banner strip runs one row above and four columns right of its band; the game blanks all
  // of it with plain grey, so the cabinet shows it that way too.
  Flat(image, QRect(30, 221, 310, 21), kCabinetGrey);
  Bevel(image, QRect(29, 220, 312, 23), 1, 0xFF505058, 0xFFE8E8EC);
  Flat(image, kPanel, kWindowBackground);
  Bevel(image, kPanel, kPanelBevel, 0xFFE4E4E8, 0xFF404048);
  Bevel(image, kPanel.adjusted(kPanelBevel, kPanelBevel, -kPanelBevel, -kPanelBevel), 1, 0xFF404048, 0xFFC8C8CC);
  Flat(image, kLowerPlain, kCabinetGrey);
  // Above the top band, right of the dome, the window background shows (the spins caption there
  // is erased with plain background).
  Flat(image, QRect(337, 0, 8, 43), kWindowBackground);
  return image;
}

}  // namespace brainspin

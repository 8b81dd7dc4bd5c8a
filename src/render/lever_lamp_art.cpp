// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lever beside the cabinet and the lamp on its top.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "render/machine_art.h"

namespace brainspin {
namespace {

QLinearGradient Chrome(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.0, QColor(0x50, 0x50, 0x58));
  g.setColorAt(0.25, QColor(0xF4, 0xF4, 0xFA));
  g.setColorAt(0.45, QColor(0xC0, 0xC4, 0xCC));
  g.setColorAt(0.8, QColor(0x70, 0x74, 0x7C));
  g.setColorAt(1.0, QColor(0x38, 0x38, 0x40));
  return g;
}

}  // namespace

// The bar's rows in the lever picture.
constexpr double kBarTop = 210;
constexpr double kBarHeight = 14;

QImage DrawLever() {
  QImage image(101, 226, QImage::Format_RGB32);
  image.fill(kWindowBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);

  // The bar from the cabinet to the rod's foot, and the hub that joins them: from row 210 down,
  // below the 90 rows of the lever that the frames of its climb back copy (rows 120 to 209 of the
  // picture), so that the resting lever is whole after every spin.
  p.setBrush(Chrome(QPointF(0, kBarTop), QPointF(0, kBarTop + kBarHeight)));
  p.drawRect(QRectF(0, kBarTop, 72, kBarHeight));
  p.setBrush(QColor(0x30, 0x30, 0x38));
  p.drawRect(QRectF(0, kBarTop, 3, kBarHeight));
  QRadialGradient hub(QPointF(67, kBarTop + 3), 14);
  hub.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  hub.setColorAt(0.5, QColor(0xA8, 0xAC, 0xB4));
  hub.setColorAt(1, QColor(0x40, 0x40, 0x48));
  p.setBrush(hub);
  p.drawEllipse(QPointF(71, kBarTop + kBarHeight / 2.0), 12, kBarHeight / 2.0);

  // The rod: a polished cylinder, down into the hub.
  p.setBrush(Chrome(QPointF(63, 0), QPointF(80, 0)));
  p.drawRect(QRectF(63, 56, 17, kBarTop + 3 - 56));

  // A collar under the knob.
  p.setBrush(Chrome(QPointF(60, 0), QPointF(83, 0)));
  p.drawRoundedRect(QRectF(60, 54, 23, 8), 2, 2);

  // The knob: a black ball with a soft rim light and a bright window reflection.
  QRadialGradient ball(QPointF(60, 19), 40);
  ball.setColorAt(0.0, QColor(0x70, 0x70, 0x78));
  ball.setColorAt(0.35, QColor(0x1C, 0x1C, 0x22));
  ball.setColorAt(1.0, QColor(0x00, 0x00, 0x00));
  p.setBrush(ball);
  p.drawEllipse(QRectF(40, 0, 61, 61));
  QRadialGradient rim(QPointF(70.5, 30.5), 30.5);
  rim.setColorAt(0.80, QColor(0x50, 0x50, 0x70, 0));
  rim.setColorAt(0.97, QColor(0x50, 0x50, 0x70, 110));
  rim.setColorAt(1.0, QColor(0x50, 0x50, 0x70, 0));
  p.setBrush(rim);
  p.drawEllipse(QRectF(40, 0, 61, 61));
  QRadialGradient spot(QPointF(58, 15), 10);
  spot.setColorAt(0, QColor(255, 255, 255, 240));
  spot.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(spot);
  p.drawEllipse(QPointF(58, 15), 11, 7.5);
  return image;
}

QImage DrawLamp(int state) {
  QImage image(32, 41, QImage::Format_RGB32);
  image.fill(kWindowBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool lit = state != 0;

  if (lit) {
    QRadialGradient halo(QPointF(16, 18), 20);
    halo.setColorAt(0, QColor(255, 80, 60, 200));
    halo.setColorAt(1, QColor(255, 80, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawRect(image.rect());
  }

  QPainterPath dome;
  dome.moveTo(4, 34);
  dome.lineTo(4, 16);
  dome.cubicTo(4, 5, 10, 2, 16, 2);
  dome.cubicTo(22, 2, 28, 5, 28, 16);
  dome.lineTo(28, 34);
  dome.closeSubpath();

  QLinearGradient glass(QPointF(4, 0), QPointF(28, 0));
  if (lit) {
    glass.setColorAt(0, QColor(0x90, 0x00, 0x00));
    glass.setColorAt(0.4, QColor(0xD8, 0x10, 0x10));
    glass.setColorAt(1, QColor(0x80, 0x00, 0x00));
  } else {
    // Unlit: the glass is plain dark red, shaded only at its sides.
    glass.setColorAt(0, QColor(0x50, 0x00, 0x00));
    glass.setColorAt(0.25, QColor(0x80, 0x00, 0x00));
    glass.setColorAt(0.75, QColor(0x80, 0x00, 0x00));
    glass.setColorAt(1, QColor(0x40, 0x00, 0x00));
  }
  p.setPen(QPen(QColor(0x30, 0x00, 0x00), 1));
  p.setBrush(glass);
  p.drawPath(dome);

  p.save();
  p.setClipPath(dome);
  if (lit) {
    // The turning reflector: a band of full red light, high in one picture and low in the other.
    const int top = state == 1 ? 6 : 19;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x00, 0x00));
    p.drawRect(QRect(0, top, 32, 10));
    p.setBrush(QColor(0xFF, 0xA0, 0x90));
    p.drawRect(QRectF(0, top + 4, 32, 2));
  }
  // The glass catches the light at the upper left.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, lit ? 190 : 90));
  p.drawRoundedRect(QRectF(8, 6, 3, 16), 1.5, 1.5);
  p.restore();

  // The chrome foot that sits on the cabinet's rim.
  QLinearGradient foot(QPointF(0, 33), QPointF(0, 41));
  foot.setColorAt(0, QColor(0xF0, 0xF0, 0xF4));
  foot.setColorAt(0.5, QColor(0xA0, 0xA4, 0xAC));
  foot.setColorAt(1, QColor(0x50, 0x50, 0x58));
  p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1));
  p.setBrush(foot);
  p.drawRoundedRect(QRectF(1.5, 33.5, 29, 7), 2, 2);
  return image;
}

}  // namespace brainspin

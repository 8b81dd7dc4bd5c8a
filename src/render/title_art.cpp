// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture beside the cabinet and the program's icon.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "render/machine_art.h"
#include "render/symbol_art.h"
#include "render/symbol_kit.h"

namespace brainspin {
namespace {

void Bulbs(QPainter& p, const QRectF& frame, double step) {
  p.setPen(Qt::NoPen);
  auto bulb = [&p](QPointF c) {
    QRadialGradient g(QPointF(c.x() - 0.8, c.y() - 0.8), 3.6);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xE0));
    g.setColorAt(0.5, QColor(0xFF, 0xD8, 0x30));
    g.setColorAt(1, QColor(0xC0, 0x70, 0x00));
    p.setBrush(g);
    p.drawEllipse(c, 2.8, 2.8);
  };
  for (double x = frame.left() + step / 2; x < frame.right(); x += step) {
    bulb(QPointF(x, frame.top()));
    bulb(QPointF(x, frame.bottom()));
  }
  for (double y = frame.top() + step; y < frame.bottom() - step / 2; y += step) {
    bulb(QPointF(frame.left(), y));
    bulb(QPointF(frame.right(), y));
  }
}

}  // namespace

QImage DrawTitlePicture() {
  QImage image(200, 127, QImage::Format_RGB32);
  image.fill(kWindowBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);

  // A marquee: chrome frame, deep red field with a sunburst, a ring of bulbs.
  const QRectF outer(3.5, 5.5, 193, 116);
  QLinearGradient chrome(outer.topLeft(), outer.bottomRight());
  chrome.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  chrome.setColorAt(0.5, QColor(0x90, 0x94, 0x9C));
  chrome.setColorAt(1, QColor(0x40, 0x40, 0x48));
  p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1));
  p.setBrush(chrome);
  p.drawRoundedRect(outer, 14, 14);
  const QRectF field = outer.adjusted(5, 5, -5, -5);
  QRadialGradient red(field.center(), 110);
  red.setColorAt(0, QColor(0xE0, 0x20, 0x30));
  red.setColorAt(1, QColor(0x50, 0x00, 0x10));
  p.setBrush(red);
  p.drawRoundedRect(field, 10, 10);
  // Rays of a sunburst, clipped to a rectangle that lies wholly inside the field's rounded
  // corners (a rectangular clip is far cheaper than a curved one).
  QPainterPath rays;
  const QPointF sun(field.center().x(), field.center().y() - 6);
  for (int i = 0; i < 16; i += 2) {
    QPolygonF ray;
    ray << sun;
    for (int k : {i, i + 1}) {
      const double a = qDegreesToRadians(22.5 * k);
      ray << QPointF(sun.x() + 160 * std::cos(a), sun.y() + 160 * std::sin(a));
    }
    rays.addPolygon(ray);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xC0, 0x40, 40));
  p.save();
  p.setClipRect(field.adjusted(4, 4, -4, -4));
  p.drawPath(rays);
  p.restore();
  Bulbs(p, field.adjusted(5, 5, -5, -5), 12.5);

  // The name in gold with a dark edge and a drop shadow.
  const QRectF word(20, 24, 160, 44);
  QPainterPath name = art::TextPath(QStringLiteral("Brainspin"), word, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPath(name.translated(2.5, 3));
  QLinearGradient gold(QPointF(0, word.top()), QPointF(0, word.bottom()));
  gold.setColorAt(0, QColor(0xFF, 0xFF, 0xC0));
  gold.setColorAt(0.45, QColor(0xFF, 0xD0, 0x30));
  gold.setColorAt(0.55, QColor(0xE8, 0xA0, 0x00));
  gold.setColorAt(1, QColor(0xFF, 0xE0, 0x70));
  // The edge as the name filled dark around itself: stroking glyph outlines costs far more.
  p.setBrush(QColor(0x30, 0x10, 0x00));
  for (int i = 0; i < 8; ++i) {
    const double a = qDegreesToRadians(45.0 * i);
    p.drawPath(name.translated(1.3 * std::cos(a), 1.3 * std::sin(a)));
  }
  p.setBrush(gold);
  p.drawPath(name);
  // A line under it and the two halves of the game.
  p.setPen(QPen(QColor(0xFF, 0xD0, 0x40), 1.5));
  p.drawLine(QPointF(30, 76), QPointF(170, 76));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawPath(art::TextPath(QStringLiteral("SLOTS"), QRectF(44, 82, 48, 12)));
  p.drawPath(art::TextPath(QStringLiteral("TRIVIA"), QRectF(108, 82, 52, 12)));
  p.setBrush(QColor(0xFF, 0xD0, 0x40));
  p.drawPath(art::Star(QPointF(100, 88), 6, 2.6, 5));
  // Three little reels: seven, star, seven.
  for (int i = 0; i < 3; ++i) {
    const QRectF cell(70 + 21 * i, 97, 18, 14);
    p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRoundedRect(cell, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x10, 0x20));
    p.drawPath(i == 1 ? art::Star(cell.center(), 6.5, 2.8, 5)
                      : art::TextPath(QStringLiteral("7"), cell.adjusted(4, 1.5, -4, -1.5), true));
  }
  return image;
}

QImage DrawProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 64.0, size / 64.0);
  // A small red machine with three sevens and a lever.
  p.setPen(QPen(QColor(0x20, 0x20, 0x28), 1.5));
  QLinearGradient chrome(QPointF(54, 0), QPointF(62, 0));
  chrome.setColorAt(0, QColor(0x60, 0x60, 0x68));
  chrome.setColorAt(0.4, QColor(0xFF, 0xFF, 0xFF));
  chrome.setColorAt(1, QColor(0x50, 0x50, 0x58));
  p.setBrush(chrome);
  p.drawRoundedRect(QRectF(55, 14, 5, 26), 2, 2);
  p.setBrush(QColor(0x10, 0x10, 0x10));
  p.drawEllipse(QPointF(57.5, 11), 5, 5);
  QLinearGradient body(QPointF(2, 0), QPointF(54, 0));
  body.setColorAt(0, QColor(0x80, 0x00, 0x10));
  body.setColorAt(0.5, QColor(0xE0, 0x20, 0x28));
  body.setColorAt(1, QColor(0x70, 0x00, 0x10));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(2, 8, 52, 52), 8, 8);
  p.setBrush(QColor(0x18, 0x18, 0x20));
  p.drawRoundedRect(QRectF(6, 20, 44, 24), 3, 3);
  for (int i = 0; i < 3; ++i) {
    const QRectF cell(8.5 + 13.5 * i, 22.5, 12, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(cell);
    p.setBrush(QColor(0xD0, 0x10, 0x20));
    p.drawPath(art::TextPath(QStringLiteral("7"), cell.adjusted(2, 2, -2, -2), true));
  }
  p.setBrush(QColor(0xFF, 0xD0, 0x30));
  p.drawRoundedRect(QRectF(14, 48, 28, 6), 3, 3);
  return image;
}

}  // namespace brainspin

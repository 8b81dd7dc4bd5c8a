// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// present_picture PICTURE.png RATIO OUT.png: the game's own picture (machine.png, in its own
// pixels) as the game's presenter shows it at RATIO device pixels to one (square blocks at a whole
// ratio, evenly smoothed otherwise), for a test to find in what the display shows.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/picture_presenter.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fputs("usage: present_picture PICTURE.png RATIO OUT.png\n", stderr);
    return 2;
  }
  const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const double ratio = std::atof(argv[2]);
  if (picture.isNull() || ratio < 0.5 || ratio > 8) {
    std::fputs("present_picture: cannot read the picture, or the ratio is not one\n", stderr);
    return 2;
  }
  // Whole device pixels only: an edge row a ratio leaves partly covered belongs to what lies beyond.
  QImage shown(static_cast<int>(std::floor(picture.width() * ratio)),
               static_cast<int>(std::floor(picture.height() * ratio)), QImage::Format_RGB32);
  shown.fill(Qt::black);
  QPainter painter(&shown);
  painter.scale(ratio, ratio);
  brainspin::PresentPicture(painter, picture, picture.rect(), ratio);
  painter.end();
  return shown.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}

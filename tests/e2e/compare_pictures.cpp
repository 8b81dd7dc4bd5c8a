// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// compare_pictures SHOWN.png EXPECTED.png [--scale R] [--tolerance N] [--allow COUNT]
//                  [--only X,Y,W,H]... [--ignore X,Y,W,H]...
// Tells whether the screen a player sees (SHOWN: a grab of the window, or a screenshot of the
// whole display) shows the picture the game drew (EXPECTED, which the game wrote for the test).
// EXPECTED is found inside SHOWN first. Rectangles are in the game's own pixels (scaled by R to the
// display's): with --only just those are compared, --ignore leaves some out. Two pixels match when
// no channel differs by more than N (default 0). Prints where the picture lies and how many pixels
// differ; exit 0 when at most COUNT do (default none), 1 when more do or the picture is not found,
// 2 on misuse.
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

bool Close(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::optional<QRect> ParseRect(const char* text) {
  const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return QRect(v[0], v[1], v[2], v[3]);
}

QRect Scaled(const QRect& r, double scale) {
  const int left = static_cast<int>(std::floor(r.x() * scale));
  const int top = static_cast<int>(std::floor(r.y() * scale));
  const int right = static_cast<int>(std::ceil((r.x() + r.width()) * scale));
  const int bottom = static_cast<int>(std::ceil((r.y() + r.height()) * scale));
  return QRect(left, top, right - left, bottom - top);
}

// Where `picture` lies inside `shown`: a block of it from its middle rows, matched pixel for pixel
// (within the tolerance) at each place until one fits.
std::optional<QPoint> Find(const QImage& shown, const QImage& picture, int tolerance) {
  if (shown.width() < picture.width() || shown.height() < picture.height()) return std::nullopt;
  if (shown.size() == picture.size()) return QPoint(0, 0);
  const QRect block(picture.width() / 4, picture.height() / 3, picture.width() / 2, 24);
  for (int oy = 0; oy + picture.height() <= shown.height(); ++oy) {
    for (int ox = 0; ox + picture.width() <= shown.width(); ++ox) {
      bool fits = true;
      for (int y = block.top(); fits && y <= block.bottom(); y += 3) {
        for (int x = block.left(); fits && x <= block.right(); x += 3) {
          fits = Close(shown.pixel(ox + x, oy + y), picture.pixel(x, y), tolerance);
        }
      }
      if (fits) return QPoint(ox, oy);
    }
  }
  return std::nullopt;
}

int Usage() {
  std::fputs(
      "usage: compare_pictures SHOWN.png EXPECTED.png [--scale R] [--tolerance N] [--allow COUNT] "
      "[--only X,Y,W,H]... [--ignore X,Y,W,H]...\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return Usage();
  double scale = 1;
  int tolerance = 0;
  long allowed = 0;
  std::vector<QRect> only;
  std::vector<QRect> ignore;
  for (int i = 3; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const char* value = argv[i + 1];
    if (std::strcmp(argv[i], "--scale") == 0) {
      scale = std::atof(value);
      if (scale < 1 || scale > 4) return Usage();
    } else if (std::strcmp(argv[i], "--tolerance") == 0) {
      tolerance = std::atoi(value);
    } else if (std::strcmp(argv[i], "--allow") == 0) {
      allowed = std::atol(value);
    } else if (std::strcmp(argv[i], "--only") == 0 || std::strcmp(argv[i], "--ignore") == 0) {
      const std::optional<QRect> rect = ParseRect(value);
      if (!rect) return Usage();
      (std::strcmp(argv[i], "--only") == 0 ? only : ignore).push_back(Scaled(*rect, scale));
    } else {
      return Usage();
    }
  }
  const QImage shown = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  if (shown.isNull() || picture.isNull()) {
    std::fputs("compare_pictures: cannot read the pictures\n", stderr);
    return 2;
  }
  const std::optional<QPoint> at = Find(shown, picture, tolerance);
  if (!at) {
    std::printf("the %dx%d picture is nowhere in the %dx%d screen\n", picture.width(), picture.height(), shown.width(),
                shown.height());
    return 1;
  }
  if (only.empty()) only.push_back(picture.rect());
  long differing = 0;
  long compared = 0;
  QRect first;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QPoint p(x, y);
      bool wanted = false;
      for (const QRect& r : only) wanted = wanted || r.contains(p);
      for (const QRect& r : ignore) wanted = wanted && !r.contains(p);
      if (!wanted) continue;
      ++compared;
      if (!Close(shown.pixel(*at + p), picture.pixel(p), tolerance)) {
        if (differing++ == 0) first = QRect(p, p);
        first |= QRect(p, p);
      }
    }
  }
  std::printf("at %d,%d: %ld of %ld pixels differ", at->x(), at->y(), differing, compared);
  if (differing > 0) std::printf(", within %d,%d %dx%d", first.x(), first.y(), first.width(), first.height());
  std::printf("\n");
  return differing <= allowed ? 0 : 1;
}

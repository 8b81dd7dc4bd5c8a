// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// grab_window WINDOW-ID OUT.png: saves what an X window shows, as the player sees it.
// grab_window WINDOW-ID --pixels X,Y [X,Y ...]: prints the colour at each point of the window
// (window coordinates), one "X,Y RRGGBB" line each, in the order given.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Accepts exactly two comma-separated integers, neither negative: "12,7" gives (12, 7), while
// "12", "1,2,3", "a,4" and "-1,4" return false. With two parts, point is written even when the
// result is false, so callers must test the result first.
bool ParsePoint(const char* text, QPoint& point) {
  const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(','));
  if (parts.size() != 2) return false;
  bool okX = false;
  bool okY = false;
  point = QPoint(parts[0].toInt(&okX), parts[1].toInt(&okY));
  return okX && okY && point.x() >= 0 && point.y() >= 0;
}

// Works in two passes: every point is parsed and range-checked before the first line is printed. A
// bad point therefore gives status 2 with nothing on stdout, never a partial list.
int PrintPixels(const QImage& image, int count, char** texts) {
  std::vector<QPoint> points;
  for (int i = 0; i < count; ++i) {
    QPoint point;
    if (!ParsePoint(texts[i], point)) {
      std::fprintf(stderr, "grab_window: not a point X,Y: %s\n", texts[i]);
      return 2;
    }
    // The bounds are 0 to width-1 and 0 to height-1, so a 640-wide image takes x 639 and refuses
    // 640.
    if (!image.rect().contains(point)) {
      std::fprintf(stderr, "grab_window: %s lies outside the %dx%d window\n", texts[i], image.width(), image.height());
      return 2;
    }
    points.push_back(point);
  }
  for (const QPoint& p : points) {
    const QRgb colour = image.pixel(p);
    std::printf("%d,%d %02X%02X%02X\n", p.x(), p.y(), qRed(colour), qGreen(colour), qBlue(colour));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool pixels = argc >= 4 && std::strcmp(argv[2], "--pixels") == 0;
  if (argc != 3 && !pixels) {
    std::fputs("usage: grab_window WINDOW-ID OUT.png | grab_window WINDOW-ID --pixels X,Y...\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  bool ok = false;
  // Base 0 picks the base from the prefix, so 0x1a and 26 name the same window.
  const WId window = QString::fromLatin1(argv[1]).toULongLong(&ok, 0);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!ok || screen == nullptr) {
    std::fputs("grab_window: no window or no screen\n", stderr);
    return 2;
  }
  const QPixmap picture = screen->grabWindow(window);
  if (picture.isNull()) {
    std::fputs("grab_window: could not grab the window\n", stderr);
    return 1;
  }
  if (pixels) return PrintPixels(picture.toImage(), argc - 3, argv + 3);
  if (!picture.save(QString::fromLocal8Bit(argv[2]))) {
    std::fputs("grab_window: could not save\n", stderr);
    return 1;
  }
  return 0;
}

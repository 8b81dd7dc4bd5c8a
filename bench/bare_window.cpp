// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup.sh and bench/idle_probe.sh: a bare Qt 6 window of the game's size
// with a menu bar of the game's five menus, and nothing else. Its title starts with "Bare: ".
//   bare_window            the window at rest
//   bare_window --strip    a strip of the banner's size repainted at the banner's pace (every 80 ms),
//                          the least a scrolling banner can cost through Qt
//   bare_window --reels    three reel windows repainted at the pace of a Very Fast spin (every
//                          11 ms), the least a spin's frames can cost through Qt
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class Screen final : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), (++paints_ % 2) != 0 ? QColor(0xa6a6a6) : QColor(0x808080));
  }

 private:
  int paints_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare: window"));
  for (const char* title : {"&File", "&Options", "&Bank", "&Auto Play", "&Help"}) {
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Item"));
  }
  auto* screen = new Screen;
  screen->setFixedSize(564, 527);
  window.setCentralWidget(screen);
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  if (argc > 1 && std::strcmp(argv[1], "--strip") == 0) {
    QObject::connect(&frames, &QTimer::timeout, screen, [screen] { screen->repaint(32, 221, 300, 20); });
    frames.start(80);
  } else if (argc > 1 && std::strcmp(argv[1], "--reels") == 0) {
    QObject::connect(&frames, &QTimer::timeout, screen, [screen] {
      QRegion reels;
      for (int reel = 0; reel < 3; ++reel) reels |= QRect(55 + 95 * reel, 83, 64, 132);
      screen->repaint(reels);
    });
    frames.start(11);
  }
  window.show();
  return QApplication::exec();
}

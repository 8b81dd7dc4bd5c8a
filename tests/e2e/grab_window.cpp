// grab_window WINDOW-ID OUT.png: saves what an X window shows, as the player sees it.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: grab_window WINDOW-ID OUT.png\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  bool ok = false;
  const WId window = QString::fromLatin1(argv[1]).toULongLong(&ok, 0);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!ok || screen == nullptr) {
    std::fputs("grab_window: no window or no screen\n", stderr);
    return 2;
  }
  const QPixmap picture = screen->grabWindow(window);
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]))) {
    std::fputs("grab_window: could not grab or save\n", stderr);
    return 1;
  }
  return 0;
}

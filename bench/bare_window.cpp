// The yardstick of bench/startup.sh: a bare Qt 6 window of the game's size with a menu bar of
// the game's five menus, and nothing else. Its title starts with "Bare: ".
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare: window"));
  for (const char* title : {"&File", "&Options", "&Bank", "Auto Play", "&Help"}) {
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Item"));
  }
  auto* screen = new QWidget(&window);
  screen->setFixedSize(564, 527);
  window.setCentralWidget(screen);
  window.show();
  return QApplication::exec();
}

/*
 * Opens an empty window of fixed starting size and runs Qt's event loop.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Brainspin: <empty>");
  window.resize(564, 527);
  window.show();
  return QApplication::exec();
}

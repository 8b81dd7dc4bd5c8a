#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace brainspin {

// A figure the screen picture shows (a counter, the bet label), as assistive technology reads it:
// an invisible widget over its place whose accessible name is the figure's name ("Credits") and
// whose value is read from the game when asked ("500.00"). It takes no clicks and paints nothing.
class ReadoutSpot final : public QWidget {
 public:
  ReadoutSpot(QWidget* parent, const QString& objectName, const QString& name, const QRect& area,
              std::function<QString()> value);
  QString Value() const { return value_(); }

 private:
  std::function<QString()> value_;
};

// Makes the accessible interfaces of the machine's own widgets: the hot spots read as buttons
// that can be pressed, the readouts as text with a value. Once per program; later calls do nothing.
void InstallMachineAccessibility();

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace brainspin {

// A figure or text the screen picture shows (a counter, the bet label, a reel, the collection), as
// assistive technology reads it: an invisible widget over its place whose accessible name is the
// readout's name ("Credits") and whose value is read from the game when asked ("500.00"), as text
// and, for a figure, as a number. It takes no clicks and paints nothing.
class ReadoutSpot final : public QWidget {
 public:
  ReadoutSpot(QWidget* parent, const QString& objectName, const QString& name, const QRect& area,
              std::function<QString()> value, std::function<double()> number = {});
  QString Value() const { return value_(); }
  // Where the readout lies on the machine, in its own pixels.
  const QRect& area() const { return area_; }
  // The value as a number, for a figure; none for a text.
  std::optional<double> Number() const;
  // Tells assistive technology of a value that differs from the one it was last told.
  void TellIfChanged();

 private:
  std::function<QString()> value_;
  std::function<double()> number_;
  QRect area_;
  QString told_;
};

// Where the results of play are said: an invisible status line whose accessible name is the last
// announcement. Each Say sends a name change (and, from Qt 6.8 on, a QAccessibleAnnouncementEvent),
// even when the words are the same as the last.
class AnnouncementSpot final : public QWidget {
 public:
  AnnouncementSpot(QWidget* parent, const QRect& area);
  void Say(const QString& text);
  const QString& Said() const { return said_; }

 private:
  QString said_;
};

// Makes the accessible interfaces of the machine's own widgets: the hot spots read as buttons
// that can be pressed, the readouts as text with a value, the announcements as a status line.
// Once per program; later calls do nothing.
void InstallMachineAccessibility();

}  // namespace brainspin

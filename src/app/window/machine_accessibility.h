// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace brainspin {

// A figure or text the screen picture shows (a counter, the bet label, a reel, the collection), as
// assistive technology reads it: an invisible widget over its place, named by the readout
// ("Credits"), whose text is the readout as a player reads it off the screen ("Credits: 500.00"),
// read from the game when asked and laid over the readout's place, so that a screen reader's
// review of the window finds it where it shows. It takes no clicks, paints nothing and offers no
// action.
class ReadoutSpot final : public QWidget {
 public:
  ReadoutSpot(QWidget* parent, const QString& objectName, const QString& name, const QRect& area,
              std::function<QString()> words);
  QString Words() const { return words_(); }
  // Where the readout lies on the machine, in its own pixels.
  const QRect& area() const { return area_; }
  // Tells assistive technology of words that differ from those it was last told.
  void TellIfChanged();

 private:
  std::function<QString()> words_;
  QRect area_;
  QString told_;
};

// Where the results of play are said: a notification within the window's status line, never
// shown on the screen, named by the last thing said. Each Say presents it anew (from Qt 6.8 on as
// Qt's announcement), even when the words are the same as the last.
class AnnouncementSpot final : public QWidget {
 public:
  explicit AnnouncementSpot(QWidget* parent);
  void Say(const QString& text);
  const QString& Said() const { return said_; }
  // Hears each thing said as it is presented (tests listen here: without a screen reader Qt
  // passes no accessibility event on).
  void SetListener(std::function<void(const QString&)> listener) { listener_ = std::move(listener); }

 private:
  QString said_;
  std::function<void(const QString&)> listener_;
};

// The window's status line as assistive technology reads it: named by the figures as they stand
// now (read from the game when asked, so it is never stale), with the announcements inside it.
class StatusLine final : public QWidget {
 public:
  StatusLine(QWidget* parent, const QRect& area, std::function<QString()> figures);
  QString Figures() const { return figures_(); }
  AnnouncementSpot& announcements() { return *announcements_; }

 private:
  std::function<QString()> figures_;
  AnnouncementSpot* announcements_ = nullptr;
};

// Makes the accessible interfaces of the machine's own widgets: the hot spots read as buttons
// that can be pressed, the readouts as text, the status line and its announcements. Once per
// program; later calls do nothing.
void InstallMachineAccessibility();

}  // namespace brainspin

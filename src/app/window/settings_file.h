// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "state/model/game_state.h"

namespace brainspin {

// Where the main window was, as the settings file keeps it.
struct WindowPlace {
  QRect geometry;           // the window's own area, its frame aside, when neither maximised nor full
  bool positioned = false;  // the place of `geometry` is known (Wayland tells no program its place)
  bool maximized = false;
  bool fullScreen = false;
};

// The player's settings, kept the freedesktop way in $XDG_CONFIG_HOME/brainspin/brainspin.conf
// (an INI file): the Options choices of kRememberedChoices, each by its index in its table, and
// where the window was. Saved games keep their own settings apart from these.
class SettingsFile {
 public:
  explicit SettingsFile(QString path);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // $XDG_CONFIG_HOME/brainspin/brainspin.conf, ~/.config/brainspin/brainspin.conf without it.
  static QString DefaultPath();
  // Deletes the file, so that the game starts with its defaults; a note when it cannot.
  static std::optional<QString> Reset(const QString& path);

  // Sets on `state` each choice the file holds, and gives the window's place when it holds one.
  // What is wrong is noted in `notes`, a line each, and otherwise ignored: a value that names no
  // choice, a file that cannot be read as settings at all. A damaged file is moved aside to
  // PATH.damaged, so that the next write starts a sound one.
  void Read(GameState& state, std::optional<WindowPlace>& place, QStringList& notes);
  // Keeps the choices `state` holds now.
  void WriteChoices(const GameState& state);
  // Keeps the window's place (its position only when known).
  void WriteWindow(const WindowPlace& place);
  // Writes what was kept to the disk now; a note when that failed.
  std::optional<QString> Sync();
  const QString& path() const { return path_; }

 private:
  QSettings& Settings();

  QString path_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brainspin {

// Where the game puts the files a player removes: the desktop's trash, kept the freedesktop.org
// way (the file manager lists them there and can restore each to where it was). Behind an interface so that a test can
// stand in a file system without one.
class Trash {
 public:
  virtual ~Trash() = default;
  // Whether files of `folder` can go to a trash on their own file system: the home's trash
  // ($XDG_DATA_HOME/Trash) for the home's file system, TOPDIR/.Trash/UID or TOPDIR/.Trash-UID on
  // another. Without one the only way to remove a file is to delete it for good.
  virtual bool HasTrashFor(const std::string& folder) = 0;
  // Moves the file at `path` into the trash; an error message for the player, or empty.
  virtual std::string MoveToTrash(const std::string& path) = 0;
};

// The desktop's trash, through QFile::moveToTrash.
class DesktopTrash final : public Trash {
 public:
  bool HasTrashFor(const std::string& folder) override;
  std::string MoveToTrash(const std::string& path) override;
};

}  // namespace brainspin

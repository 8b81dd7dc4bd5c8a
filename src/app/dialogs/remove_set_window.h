// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <memory>
#include <vector>

#include "app/dialogs/app_dialogs.h"

namespace brainspin {

// File > Remove Game Set's window: the player's own sets, one to choose, and whether its saved
// games, banner text and record go with it.
class RemoveSetWindow final : public QDialog {
 public:
  RemoveSetWindow(QWidget* parent, const std::vector<RemovableSet>& sets);
  SetRemoval Choice() const;

  QListWidget* SetList() const { return list_; }
  QCheckBox* PlayerFilesBox() const { return playerFiles_; }

 private:
  QListWidget* list_ = nullptr;
  QCheckBox* playerFiles_ = nullptr;
};

// The question that follows the window: the set's title, each file that goes and each one kept,
// by name, and whether they go to the trash or, with no trash there, are deleted for good. No is
// the default.
std::unique_ptr<QMessageBox> MakeRemovalQuestion(QWidget* parent, const RemovalQuestion& question);

}  // namespace brainspin

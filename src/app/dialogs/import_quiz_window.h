// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <array>

#include "app/dialogs/app_dialogs.h"

namespace brainspin {

// File > Import Quiz's window: how many questions are kept and each one skipped with its place and
// reason, the set's title and its six category names (each editable within its field), where the
// set is saved, and Import or Cancel.
class ImportQuizWindow final : public QDialog {
 public:
  ImportQuizWindow(QWidget* parent, const ImportPreview& preview);
  // The preview with the player's title and names.
  ImportPreview Edited() const;

  QLineEdit* TitleField() const { return title_; }
  QLineEdit* CategoryField(int c) const { return categories_.at(static_cast<size_t>(c)); }
  QListWidget* SkippedList() const { return skipped_; }

 private:
  ImportPreview preview_;
  QLineEdit* title_ = nullptr;
  std::array<QLineEdit*, kCategoryCount> categories_{};
  QListWidget* skipped_ = nullptr;
};

}  // namespace brainspin

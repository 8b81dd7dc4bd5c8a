// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <array>
#include <memory>

#include "app/dialogs/app_dialogs.h"

namespace brainspin {

// File > Import Quiz's window: how many questions are kept and each one skipped with its place and
// reason, the set's title and its six category names (each editable within its field), where the
// set is saved (and whether as a Unicode bank, which the names may decide), and Import or Cancel. The window reads
// `preview`, which outlives it, where it lies: the list of a large quiz's questions left out is shown a screenful at a
// time, never copied.
class ImportQuizWindow final : public QDialog {
 public:
  ImportQuizWindow(QWidget* parent, const ImportPreview& preview);
  // The player's title, names and the destination that follows them, into `preview`.
  void ApplyEdits(ImportPreview& preview) const;
  // The preview with them (a copy).
  ImportPreview Edited() const;

  QLineEdit* TitleField() const { return title_; }
  QLineEdit* CategoryField(int c) const { return categories_.at(static_cast<size_t>(c)); }
  QListView* SkippedList() const { return skipped_; }
  QLabel* DestinationLabel() const { return destinationLabel_; }
  QLabel* BankKindLabel() const { return kindLabel_; }

 private:
  void FollowNames();
  void ShowDestination();
  void ApplyNames(ImportPreview& preview) const;

  const ImportPreview& preview_;
  SetDestination destination_;
  QLabel* kindLabel_ = nullptr;
  QLabel* destinationLabel_ = nullptr;
  QLineEdit* title_ = nullptr;
  std::array<QLineEdit*, kCategoryCount> categories_{};
  QListView* skipped_ = nullptr;
};

// The question after an import: whether to start a new game with the set titled `title` now.
std::unique_ptr<QMessageBox> MakePlayQuestion(QWidget* parent, const std::string& title);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/remove_set_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/plain_text.h"

namespace brainspin {

RemoveSetWindow::RemoveSetWindow(QWidget* parent, const std::vector<RemovableSet>& sets) : QDialog(parent) {
  setObjectName(QStringLiteral("RemoveGameSet"));
  setWindowTitle(QStringLiteral("Remove Game Set"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel;
  SetPlainText(*intro, QStringLiteral("Your own game sets (the bundled sets stay):"));
  layout->addWidget(intro);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("removeSets"));
  list_->setAccessibleName(QStringLiteral("Your own game sets"));
  for (const RemovableSet& set : sets) {
    list_->addItem(QStringLiteral("%1 (%2)").arg(QString::fromStdString(set.title), QString::fromStdString(set.bank)));
  }
  list_->setCurrentRow(0);
  layout->addWidget(list_);
  playerFiles_ = new QCheckBox(QStringLiteral("Also remove its &saved games, banner text and statement record"));
  playerFiles_->setObjectName(QStringLiteral("removePlayerFiles"));
  layout->addWidget(playerFiles_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  QPushButton* remove = buttons->addButton(QStringLiteral("&Remove"), QDialogButtonBox::AcceptRole);
  remove->setObjectName(QStringLiteral("removeButton"));
  remove->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  list_->setFocus();
}

SetRemoval RemoveSetWindow::Choice() const {
  SetRemoval choice;
  choice.set = static_cast<size_t>(std::max(0, list_->currentRow()));
  choice.playerFiles = playerFiles_->isChecked();
  return choice;
}

}  // namespace brainspin

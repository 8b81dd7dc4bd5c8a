// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/remove_set_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/plain_text.h"

namespace brainspin {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("RemoveGameSet", text); }

QString Indented(const std::string& name) { return QStringLiteral("    ") + OutsideText(name); }

}  // namespace

RemoveSetWindow::RemoveSetWindow(QWidget* parent, const std::vector<RemovableSet>& sets) : QDialog(parent) {
  setObjectName(QStringLiteral("RemoveGameSet"));
  setWindowTitle(QCoreApplication::translate("RemoveSet", "Remove Game Set"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel;
  SetPlainText(*intro, QCoreApplication::translate("RemoveSet", "Your own game sets (the bundled sets stay):"));
  layout->addWidget(intro);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("removeSets"));
  list_->setAccessibleName(QCoreApplication::translate("RemoveSet", "Your own game sets"));
  for (const RemovableSet& set : sets) {
    //: A set offered for removal: its title and its bank's file name.
    list_->addItem(Tr("%1 (%2)").arg(OutsideText(set.title), OutsideText(set.bank)));
  }
  list_->setCurrentRow(0);
  layout->addWidget(list_);
  playerFiles_ = new QCheckBox(
      QCoreApplication::translate("RemoveSet", "Also remove its &saved games, banner text and statement record"));
  playerFiles_->setObjectName(QStringLiteral("removePlayerFiles"));
  layout->addWidget(playerFiles_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  QPushButton* remove =
      buttons->addButton(QCoreApplication::translate("RemoveSet", "&Remove"), QDialogButtonBox::AcceptRole);
  remove->setObjectName(QStringLiteral("removeButton"));
  remove->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  list_->setFocus();
}

std::unique_ptr<QMessageBox> MakeRemovalQuestion(QWidget* parent, const RemovalQuestion& question) {
  const QString title = OutsideText(question.title);
  QStringList lines;
  lines << Tr("Remove \"%1\"?").arg(title) << QString();
  if (question.toTrash) {
    lines << Tr("These files go to the trash, from where the file manager can restore them:");
  } else {
    lines << Tr("There is no trash on the file system of %1, so these files are deleted for good:")
                 .arg(OutsideText(question.folder));
  }
  for (const std::string& file : question.removed) lines << Indented(file);
  if (!question.kept.empty()) {
    lines << QString() << Tr("These stay, since another game set uses them too:");
    for (const RemovalQuestion::Kept& kept : question.kept) {
      //: A file kept, and the bank of the other game set that uses it.
      lines << Tr("%1 (used by %2)").arg(Indented(kept.file), OutsideText(kept.otherBank));
    }
  }
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::Question, LiteralWindowTitle(Tr("Remove Game Set: %1").arg(title)),
                                    lines.join(QLatin1Char('\n')), QMessageBox::Yes | QMessageBox::No, parent);
  box->setObjectName(QStringLiteral("removeQuestion"));
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(QMessageBox::No);
  return box;
}

SetRemoval RemoveSetWindow::Choice() const {
  SetRemoval choice;
  choice.set = static_cast<size_t>(std::max(0, list_->currentRow()));
  choice.playerFiles = playerFiles_->isChecked();
  return choice;
}

}  // namespace brainspin

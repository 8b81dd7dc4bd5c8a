// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/remove_set_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/accessible_fields.h"
#include "app/dialogs/plain_text.h"

namespace brainspin {

namespace {

// Asks in two steps which game set is to go: RemoveSetWindow offers the sets and
// MakeRemovalQuestion asks for confirmation with the files listed. Choice returns a row number as
// an index into the list the window was built from, so that list must keep its order until the
// choice is used. The code here only asks and deletes no file.
QString Indented(const std::string& name) { return QStringLiteral("    ") + OutsideText(name); }

}  // namespace

// The widgets are made without a parent; adding them to the dialog's layout gives them to the
// dialog, which then deletes them.
RemoveSetWindow::RemoveSetWindow(QWidget* parent, const std::vector<RemovableSet>& sets) : QDialog(parent) {
  setObjectName(QStringLiteral("RemoveGameSet"));
  setWindowTitle(QCoreApplication::translate("RemoveGameSet", "Remove Game Set"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel;
  SetPlainText(*intro, QCoreApplication::translate("RemoveGameSet", "Your own game sets (the bundled sets stay):"));
  layout->addWidget(intro);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("removeSets"));
  list_->setAccessibleName(QCoreApplication::translate("RemoveGameSet", "Your own game sets"));
  // Rows follow the order of `sets`, which Choice relies on. Both values go into one arg() call,
  // which fills the places in a single pass: a title holding "%2" stays as it is, where chained
  // calls would put the file name into it.
  for (const RemovableSet& set : sets) {
    //: A set offered for removal: its title and its bank's file name.
    list_->addItem(
        QCoreApplication::translate("RemoveGameSet", "%1 (%2)").arg(OutsideText(set.title), OutsideText(set.bank)));
  }
  // Starts with a set chosen, so that Remove can be pressed at once. An empty list has no row 0
  // and keeps no current row.
  list_->setCurrentRow(0);
  TellCurrentItemOnFocus(*list_);
  layout->addWidget(list_);
  playerFiles_ = new QCheckBox(
      QCoreApplication::translate("RemoveGameSet", "Also remove its &saved games, banner text and statement record"));
  playerFiles_->setObjectName(QStringLiteral("removePlayerFiles"));
  layout->addWidget(playerFiles_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  QPushButton* remove =
      buttons->addButton(QCoreApplication::translate("RemoveGameSet", "&Remove"), QDialogButtonBox::AcceptRole);
  remove->setObjectName(QStringLiteral("removeButton"));
  remove->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  ChainTabOrder({list_, playerFiles_}, *buttons);
  list_->setFocus();
}

// Builds the message as a list of lines, an empty string making a blank one. File names show their
// line breaks as codes, so each file keeps to one line.
std::unique_ptr<QMessageBox> MakeRemovalQuestion(QWidget* parent, const RemovalQuestion& question) {
  const QString title = OutsideText(question.title);
  QStringList lines;
  lines << QCoreApplication::translate("RemoveGameSet", "Remove \"%1\"?").arg(title) << QString();
  if (question.toTrash) {
    lines << QCoreApplication::translate("RemoveGameSet",
                                         "These files go to the trash, from where the file manager can restore them:");
  } else {
    lines << QCoreApplication::translate(
                 "RemoveGameSet", "There is no trash on the file system of %1, so these files are deleted for good:")
                 .arg(OutsideText(question.folder));
  }
  for (const std::string& file : question.removed) lines << Indented(file);
  // The heading about files that stay appears only when there is such a file.
  if (!question.kept.empty()) {
    lines << QString()
          << QCoreApplication::translate("RemoveGameSet", "These stay, since another game set uses them too:");
    for (const RemovalQuestion::Kept& kept : question.kept) {
      //: A file kept, and the bank of the other game set that uses it.
      lines << QCoreApplication::translate("RemoveGameSet", "%1 (used by %2)")
                   .arg(Indented(kept.file), OutsideText(kept.otherBank));
    }
  }
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question,
      LiteralWindowTitle(QCoreApplication::translate("RemoveGameSet", "Remove Game Set: %1").arg(title)),
      lines.join(QLatin1Char('\n')), QMessageBox::Yes | QMessageBox::No, parent);
  box->setObjectName(QStringLiteral("removeQuestion"));
  // Plain text also keeps the four spaces before each file name, which rich text would collapse.
  box->setTextFormat(Qt::PlainText);
  // Pressing Enter at once therefore removes nothing.
  box->setDefaultButton(QMessageBox::No);
  return box;
}

// Call it while the window exists, after it was accepted. With no current row the list reports -1,
// which a bare cast to size_t would turn into a huge index; it becomes 0 instead, an index that is
// valid only if the window was given at least one set.
SetRemoval RemoveSetWindow::Choice() const {
  SetRemoval choice;
  choice.set = static_cast<size_t>(std::max(0, list_->currentRow()));
  choice.playerFiles = playerFiles_->isChecked();
  return choice;
}

}  // namespace brainspin

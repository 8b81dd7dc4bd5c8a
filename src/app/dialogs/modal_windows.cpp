// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/modal_windows.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/dialogs/catalog_model.h"
#include "app/dialogs/import_quiz_window.h"
#include "app/dialogs/plain_text.h"
#include "app/dialogs/remove_set_window.h"
#include "app/dialogs/statement_window.h"
#include "app/dialogs/work_progress.h"

namespace brainspin {
namespace {

// Opens the program's modal windows and message boxes over a parent window and turns the way the
// player closes them into a return value, with false or nullopt for a cancelled one. Each window
// is a local object that lives through its exec() call, so its result has to be read before the
// method returns. Messages take a path of their own: ShowMessage hands them to Present, or queues
// them while the parent is hidden, and queued ones stay unseen until ShowPending is called.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The text goes through SetPlainText, so a folder named "<b>x</b>" appears as typed and not in
// bold. The parent owns the label and deletes it.
QLabel* PlainLabel(QWidget* parent, const QString& text, bool wrap = false) {
  auto* label = new QLabel(parent);
  SetPlainText(*label, text);
  label->setWordWrap(wrap);
  return label;
}

// OK ends the dialog's exec() with Accepted. The dialog owns the button box, so nothing has to be
// freed here.
void AddOkButton(QDialog& dialog, QVBoxLayout& layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout.addWidget(buttons);
}

// Needs the box's final frame size, so it must run after the box is shown. A frame of 300 by 100
// over a window centred on (500, 400) gets its corner at (500 - 150, 400 - 50) = (350, 350).
void CentreOver(QWidget& box, const QWidget& window) {
  const QRect frame = box.frameGeometry();
  const QPoint offset = box.pos() - frame.topLeft();
  box.move(window.frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2) + offset);
}

}  // namespace

CatalogWindow::CatalogWindow(QWidget* parent, const GameDirectory& directory, const std::vector<GameSetEntry>& sets)
    : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Catalog", "Catalog"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel(this, QCoreApplication::translate("Catalog", "Game sets in:")));
  // Each directory searched on a line of its own, unbroken, and selectable for copying.
  QStringList folders;
  for (const std::string& folder : directory.searchPath()) folders << Utf8(folder);
  auto* where = PlainLabel(this, folders.join(QLatin1Char('\n')));
  where->setObjectName(QStringLiteral("catalogPath"));
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);
  // A view does not take ownership of its model, and with no sets there is no view at all, so the
  // dialog is made the model's parent and frees it in both cases.
  auto* model = new CatalogModel(sets, this);
  if (model->setCount() == 0) {
    auto* none = PlainLabel(this, QCoreApplication::translate("Catalog", "No game sets found."));
    none->setObjectName(QStringLiteral("catalogEmpty"));
    layout->addWidget(none);
  } else {
    auto* tree = new QTreeView(this);
    tree->setObjectName(QStringLiteral("catalogTree"));
    tree->setAccessibleName(QCoreApplication::translate("Catalog", "Game sets"));
    tree->setModel(model);
    // Lets the view take the height of one row for all of them instead of measuring each. This
    // holds only while every row is equally high.
    tree->setUniformRowHeights(true);
    // The sets open, their categories shown; a category, which holds nothing, is not "expanded".
    for (int row = 0; row < model->rowCount(); ++row) tree->expand(model->index(row, 0));
    // Sets read later, as the list scrolls down to them, show their categories too.
    connect(model, &QAbstractItemModel::rowsInserted, tree, [tree, model](const QModelIndex&, int first, int last) {
      // Both ends of the range are new rows: first 20 and last 29 open ten sets.
      for (int row = first; row <= last; ++row) tree->expand(model->index(row, 0));
    });
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The widths fit the rows in view: with hundreds of sets the others are not measured first.
    tree->header()->setResizeContentsPrecision(0);
    tree->setMinimumSize(460, 300);
    layout->addWidget(tree);
  }
  AddOkButton(*this, *layout);
}

// The icon is read from the parent at each opening; without a parent the window gets an empty
// icon.
void ModalWindows::ShowAbout() {
  AboutWindow window(parent_, info_, parent_ != nullptr ? parent_->windowIcon() : QIcon());
  window.exec();
}

// The window is gone before this returns, so the caller's list outlives it.
void ModalWindows::ShowCatalog(const std::vector<GameSetEntry>& sets) {
  CatalogWindow window(parent_, directory_, sets);
  window.exec();
}

void ModalWindows::ShowStatement(const Statement& statement) {
  StatementWindow window(parent_, statement);
  window.exec();
}

// Without a parent the message opens at once. With a hidden parent this returns immediately, so a
// caller can't take the return as a sign that the player has read the message. The test is made on
// each call, so a parent hidden again later makes messages wait too.
void MessageBoxPort::ShowMessage(const std::string& title, const std::string& text) {
  if (parent_ != nullptr && !parent_->isVisible()) {
    pending_.emplace_back(title, text);
    return;
  }
  Present(title, text);
}

// The queue is emptied before the first box opens, because a box runs an event loop in which
// ShowMessage may append to pending_ and invalidate a loop over it. A message queued in that time
// waits for the next call.
void MessageBoxPort::ShowPending() {
  std::vector<std::pair<std::string, std::string>> waiting;
  waiting.swap(pending_);
  for (const auto& [title, text] : waiting) Present(title, text);
}

// The title keeps the default treatment of line breaks, shown as codes, while the text keeps its
// own. The caller owns the box and must destroy it before the parent, since a Qt parent deletes
// its children too.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const std::string& title, const std::string& text) {
  // The texts quote file names and the content of files: whatever they hold is shown as written,
  // no markup, each control character by its code (the message's own line breaks stay).
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, LiteralWindowTitle(OutsideText(title)),
                                           OutsideText(text, LineBreaks::Kept), QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  return box;
}

void MessageBoxPort::Present(const std::string& title, const std::string& text) {
  const std::unique_ptr<QMessageBox> owned = MakeMessageBox(parent_, title, text);
  QMessageBox& box = *owned;
  // The box knows its final size only once it is shown; it is then centred over the window.
  if (parent_ != nullptr && parent_->isVisible()) {
    // The zero timer fires in the event loop that exec() starts below, once the box is up. With
    // the box as context object, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, &box, [&box, parent = parent_] { CentreOver(box, *parent); });
  }
  box.exec();
}

// The dialog reports cancelling as an empty path, which becomes nullopt here. The path comes back
// in UTF-8.
std::optional<std::string> ModalWindows::ChooseQuizFile(const std::string& filters) {
  const QString path = QFileDialog::getOpenFileName(parent_, QCoreApplication::translate("ImportQuiz", "Import Quiz"),
                                                    QDir::homePath(), QString::fromStdString(filters));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// The player's edits stay in the window until it is accepted; ApplyEdits then copies them into the
// preview while the window still exists.
bool ModalWindows::ConfirmImport(ImportPreview& preview) {
  ImportQuizWindow window(parent_, preview);
  if (window.exec() != QDialog::Accepted) return false;
  window.ApplyEdits(preview);
  return true;
}

// Any answer but Yes, closing the box included, counts as no.
bool ModalWindows::AskToPlay(const std::string& title) {
  return MakePlayQuestion(parent_, title)->exec() == QMessageBox::Yes;
}

// Choice reads the window's widgets, which outlive exec() because closing only hides a local
// dialog. The index it gives refers to `sets`.
std::optional<SetRemoval> ModalWindows::ChooseSetToRemove(const std::vector<RemovableSet>& sets) {
  RemoveSetWindow window(parent_, sets);
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  return window.Choice();
}

// The namespace is spelled out to reach the free function; the bare name would find this method
// and call it again without end.
bool ModalWindows::RunWithProgress(const std::string& title, const std::string& label,
                                   const std::function<void(const ReportProgress& report)>& work) {
  return brainspin::RunWithProgress(parent_, OutsideText(title), OutsideText(label), work);
}

bool ModalWindows::ConfirmRemoval(const RemovalQuestion& question) {
  return MakeRemovalQuestion(parent_, question)->exec() == QMessageBox::Yes;
}

}  // namespace brainspin

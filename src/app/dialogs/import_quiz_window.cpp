// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/import_quiz_window.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "app/dialogs/accessible_fields.h"
#include "app/dialogs/plain_text.h"
#include "trivia/unicode_bank.h"

namespace brainspin {
namespace {

QLabel* PlainLabel(const QString& text) {
  auto* label = new QLabel;
  SetPlainText(*label, text);
  label->setWordWrap(true);
  return label;
}

// A name's field takes at most as many characters as a bank holds. QLineEdit's own maximum counts
// UTF-16 units, which would cut a title of letters beyond the first plane short, or between the
// two halves of a letter.
class CharacterLimit final : public QValidator {
 public:
  CharacterLimit(size_t most, QObject* parent) : QValidator(parent), most_(most) {}
  State validate(QString& input, int& /*position*/) const override {
    return static_cast<size_t>(input.toUcs4().size()) <= most_ ? Acceptable : Invalid;
  }

 private:
  size_t most_;
};

// The lines of the questions left out, made into display text as the view reaches them.
class LinesModel final : public QAbstractListModel {
 public:
  LinesModel(const std::vector<std::string>& lines, QObject* parent) : QAbstractListModel(parent), lines_(lines) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return OutsideText(lines_[static_cast<size_t>(index.row())]);
  }

 private:
  const std::vector<std::string>& lines_;
};

}  // namespace

ImportQuizWindow::ImportQuizWindow(QWidget* parent, const ImportPreview& preview)
    : QDialog(parent), preview_(preview), destination_(preview.destination) {
  setObjectName(QStringLiteral("ImportQuiz"));
  setWindowTitle(LiteralWindowTitle(
      QCoreApplication::translate("ImportQuiz", "Import Quiz: %1").arg(OutsideText(preview.fileName))));
  auto* layout = new QVBoxLayout(this);
  const size_t total = preview.kept + preview.skipped.size();
  const int questions = static_cast<int>(total);
  //: %2 is the quiz file's name; %Ln the number of its questions, %L1 how many of them the game can ask.
  auto* summary = PlainLabel(
      QCoreApplication::translate("ImportQuiz", "%2: %L1 of %Ln questions can be played.", nullptr, questions)
          .arg(preview.kept)
          .arg(OutsideText(preview.fileName)));
  summary->setObjectName(QStringLiteral("importSummary"));
  layout->addWidget(summary);

  auto* names = new QFormLayout;
  title_ = new QLineEdit(QString::fromStdString(preview.title));
  title_->setObjectName(QStringLiteral("importTitle"));
  title_->setValidator(new CharacterLimit(bank::kMostTitleCharacters, title_));
  names->addRow(QCoreApplication::translate("ImportQuiz", "&Title:"), title_);
  for (size_t c = 0; c < categories_.size(); ++c) {
    auto* field = new QLineEdit(QString::fromStdString(preview.categories[c]));
    field->setObjectName(QStringLiteral("importCategory%1").arg(c + 1));
    field->setValidator(new CharacterLimit(bank::kMostCategoryCharacters, field));
    const int questionsOfCategory = static_cast<int>(preview.counts[c]);
    //: The field of category %1's name; %Ln is the number of its questions. The digit is the key.
    names->addRow(
        QCoreApplication::translate("ImportQuiz", "Category &%1 (%Ln):", nullptr, questionsOfCategory).arg(c + 1),
        field);
    categories_[c] = field;
  }
  layout->addLayout(names);

  if (!preview.skipped.empty()) {
    layout->addWidget(PlainLabel(
        QCoreApplication::translate("ImportQuiz", "Left out, each with its place in the file and the reason:")));
    skipped_ = new QListView;
    skipped_->setObjectName(QStringLiteral("importSkipped"));
    skipped_->setAccessibleName(QCoreApplication::translate("ImportQuiz", "Questions left out"));
    // Every line is as high as the first: the view need not measure hundreds of thousands.
    skipped_->setUniformItemSizes(true);
    skipped_->setModel(new LinesModel(preview.skipped, skipped_));
    skipped_->setCurrentIndex(skipped_->model()->index(0, 0));
    TellCurrentItemOnFocus(*skipped_);
    skipped_->setMinimumSize(520, 160);
    layout->addWidget(skipped_);
  }
  for (const std::string& note : preview.notes) layout->addWidget(PlainLabel(OutsideText(note)));
  kindLabel_ = PlainLabel(QString());
  kindLabel_->setObjectName(QStringLiteral("importBankKind"));
  layout->addWidget(kindLabel_);
  destinationLabel_ = PlainLabel(QString());
  destinationLabel_->setObjectName(QStringLiteral("importDestination"));
  layout->addWidget(destinationLabel_);
  ShowDestination();
  // The file names follow the title as the player changes it, and the kind of bank every name.
  if (preview_.destinationFor) {
    connect(title_, &QLineEdit::textChanged, this, &ImportQuizWindow::FollowNames);
    for (QLineEdit* field : categories_) connect(field, &QLineEdit::textChanged, this, &ImportQuizWindow::FollowNames);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  QPushButton* import =
      buttons->addButton(QCoreApplication::translate("ImportQuiz", "&Import"), QDialogButtonBox::AcceptRole);
  import->setObjectName(QStringLiteral("importButton"));
  import->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  std::vector<QWidget*> fields{title_};
  fields.insert(fields.end(), categories_.begin(), categories_.end());
  if (skipped_ != nullptr) fields.push_back(skipped_);
  ChainTabOrder(fields, *buttons);
}

void ImportQuizWindow::FollowNames() {
  ImportPreview names;
  ApplyNames(names);
  destination_ = preview_.destinationFor(names.title, names.categories);
  ShowDestination();
}

void ImportQuizWindow::ShowDestination() {
  // The sentence of where the set is saved, and of a name taken, made with the file names.
  QString where = OutsideText(destination_.where);
  if (!destination_.clash.empty()) where += QLatin1Char(' ') + OutsideText(destination_.clash);
  SetPlainText(*destinationLabel_, where);
  SetPlainText(*kindLabel_, OutsideText(destination_.kind));
  kindLabel_->setVisible(!destination_.kind.empty());
}

void ImportQuizWindow::ApplyNames(ImportPreview& preview) const {
  preview.title = title_->text().toStdString();
  for (size_t c = 0; c < categories_.size(); ++c) preview.categories[c] = categories_[c]->text().toStdString();
}

void ImportQuizWindow::ApplyEdits(ImportPreview& preview) const {
  ApplyNames(preview);
  preview.destination = destination_;
}

ImportPreview ImportQuizWindow::Edited() const {
  ImportPreview edited = preview_;
  ApplyEdits(edited);
  return edited;
}

std::unique_ptr<QMessageBox> MakePlayQuestion(QWidget* parent, const std::string& title) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question, QCoreApplication::translate("ImportQuiz", "Import Quiz"),
      QCoreApplication::translate("ImportQuiz", "\"%1\" is imported. Start a new game with it now?")
          .arg(OutsideText(title)),
      QMessageBox::Yes | QMessageBox::No, parent);
  box->setObjectName(QStringLiteral("playQuestion"));
  box->setTextFormat(Qt::PlainText);
  return box;
}

}  // namespace brainspin

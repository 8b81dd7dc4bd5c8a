// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/load_save_dialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "persist/saved_game_record.h"
#include "platform/game_font.h"
#include "platform/palette.h"

namespace brainspin {
namespace {

constexpr int kBlue = 9;

// Spaces only, as the game trims its names everywhere.
QString TrimSpaces(const QString& text) {
  // Narrows a half-open range from both ends: "  Ann " gives first 2 and last 5, so "Ann". Text of
  // spaces alone ends with first equal to last and gives an empty string; tabs are kept.
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

// A player's name on a button: "&" is a letter of the name, not a mnemonic.
QString PlainCaption(const QString& name) {
  QString caption = name;
  caption.replace(QStringLiteral("&"), QStringLiteral("&&"));
  return caption;
}

// Slot `slot`'s name as the player reads it: a new slot's in the player's language.
QString ShownName(const SlotNames& names, int slot) {
  const std::string& name = names[static_cast<size_t>(slot)];
  if (name == DefaultSlotName(slot)) return QCoreApplication::translate("SavedGames", kDefaultSlotName).arg(slot + 1);
  return QString::fromStdString(name);
}

}  // namespace

void NameEdit::SelectName() {
  // Selected anew only when it is not: a selection told as new is read a second time.
  const auto length = static_cast<int>(TrimSpaces(text()).size());
  if (selectionStart() == 0 && selectionLength() == length) return;
  setSelection(0, length);
}

// The base class goes first because it may select the whole text itself, for instance on Tab; the
// selection made afterwards is the one that stays.
void NameEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  SelectName();
}

LoadSave::LoadSave(const QString& caption, const SlotNames& names, LoadSavePrompt::SaveAction writeSavedGame,
                   QWidget* parent)
    : QDialog(parent),
      names_(names),
      writeSavedGame_(std::move(writeSavedGame)),
      saveMode_(caption == QLatin1String(kSaveCaption)) {
  setObjectName(QStringLiteral("LoadSave"));
  setWindowTitle(QCoreApplication::translate("SavedGames", caption.toUtf8().constData()));
  setFixedSize(312, 269);
  setFont(GameFont(FontSpec{}));

  nameLabel_ = new QLabel(QCoreApplication::translate("SavedGames", "Name of Game:"), this);
  nameLabel_->setObjectName(QStringLiteral("Label1"));
  nameLabel_->setTextFormat(Qt::PlainText);
  nameLabel_->setGeometry(8, 8, 129, 25);
  QPalette blue = nameLabel_->palette();
  blue.setColor(QPalette::WindowText, QColor(PaletteColor(kBlue)));
  nameLabel_->setPalette(blue);
  nameLabel_->hide();

  nameField_ = new NameEdit(this);
  nameField_->setObjectName(QStringLiteral("Text1"));
  nameField_->setGeometry(144, 8, 161, 25);
  // Assistive technology names the field by its label.
  nameLabel_->setBuddy(nameField_);
  nameField_->hide();

  for (int i = 0; i < kSaveSlotCount; ++i) {
    auto* button = new QPushButton(PlainCaption(ShownName(names_, i)), this);
    button->setObjectName(QStringLiteral("Command1_%1").arg(i));
    button->setGeometry(i < 5 ? 8 : 160, 48 + 32 * (i % 5), 145, 25);
    connect(button, &QPushButton::clicked, this, [this, i] { SlotClicked(i); });
    slotButtons_[static_cast<size_t>(i)] = button;
  }

  buttonFrame_ = new QGroupBox(this);
  buttonFrame_->setObjectName(QStringLiteral("Frame1"));
  buttonFrame_->setGeometry(8, 208, 297, 57);

  cancelButton_ = new QPushButton(QCoreApplication::translate("SavedGames", "&Cancel"), buttonFrame_);
  cancelButton_->setObjectName(QStringLiteral("Command2"));
  cancelButton_->setGeometry(16, 16, 121, 33);
  cancelButton_->setDefault(true);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  okButton_ = new QPushButton(QCoreApplication::translate("SavedGames", "&OK"), buttonFrame_);
  okButton_->setObjectName(QStringLiteral("Command3"));
  okButton_->setGeometry(160, 16, 121, 33);
  okButton_->hide();
  connect(okButton_, &QPushButton::clicked, this, [this] { OkClicked(); });

  saveChoice_ = -1;
  loadChoice_ = -1;
  CentreOnScreen();
}

bool LoadSave::SaveMode() const { return saveMode_; }

void LoadSave::SlotClicked(int index) {
  if (!SaveMode()) {
    loadChoice_ = static_cast<int16_t>(index);
    accept();
    return;
  }
  saveChoice_ = static_cast<int16_t>(index);
  nameLabel_->show();
  nameField_->setText(ShownName(names_, index));
  nameField_->show();
  okButton_->show();
  cancelButton_->setDefault(false);
  okButton_->setDefault(true);
  // Selected before the box takes the keyboard, so that a screen reader reads the name once, as
  // the box it is in, selected. When the box already had the focus no focus event comes.
  nameField_->SelectName();
  nameField_->setFocus(Qt::OtherFocusReason);
}

void LoadSave::OkClicked() {
  const QString name = TrimSpaces(nameField_->text());
  // A blank name saves nothing, yet the dialog still closes as accepted.
  if (saveChoice_ >= 0 && !name.isEmpty() && writeSavedGame_) writeSavedGame_(saveChoice_, name.toStdString());
  accept();
}

void LoadSave::CentreOnScreen() {
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  // The screen's own origin is added for desktops of several screens. On a 1920 x 1080 screen at
  // the origin the dialog goes to 804, 405.
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QtLoadSavePrompt::QtLoadSavePrompt(QWidget* parent, Show show) : parent_(parent), show_(std::move(show)) {}

int16_t QtLoadSavePrompt::Run(const std::string& caption, const SlotNames& names, const SaveAction& writeSavedGame) {
  LoadSave dialog(QString::fromStdString(caption), names, writeSavedGame, parent_);
  // The choice is read as soon as show_ returns, so a replacement has to make its clicks before
  // returning.
  if (show_) {
    show_(dialog);
  } else {
    dialog.exec();
  }
  // After Cancel, and always in save mode, this is still -1, because only a click in load mode
  // sets it.
  return dialog.loadChoice();
}

}  // namespace brainspin

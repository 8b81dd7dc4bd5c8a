// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/round/banner_dialog.h"

#include <QCoreApplication>
#include <QScreen>
#include <algorithm>

#include "platform/game_font.h"

namespace brainspin {
namespace {

constexpr FontSpec kTextFont{12, false, false};
constexpr FontSpec kButtonFont{12, true, false};

// Line breaks are CR LF in the game's files and "\n" in the text box.
std::string ToEditor(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      out.push_back('\n');
      // Skips the LF of a CR LF pair so that it counts as one break: "a\r\nb" becomes "a\nb". A
      // lone CR also becomes a newline.
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      out.push_back(bytes[i]);
    }
  }
  return out;
}

std::string FromEditor(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace

QPoint CentredOnScreen(const QSize& screen, const QSize& dialog) {
  // A dialog larger than the screen gives a negative difference, held at 0 so that its top left
  // corner stays visible. With 1024 across and a 491 wide dialog, 533 / 2 gives 266.
  const auto half = [](int free) { return std::max(0, free / 2); };
  return {half(screen.width() - dialog.width()), half(screen.height() - dialog.height())};
}

CustomBanner::CustomBanner(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CustomBanner"));
  setWindowTitle(QCoreApplication::translate("Banner", "Change the Banner Text"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(491, 150);

  textEdit_ = new QPlainTextEdit(this);
  textEdit_->setObjectName(QStringLiteral("Text1"));
  textEdit_->setGeometry(16, 8, 457, 97);
  textEdit_->setFont(GameFont(kTextFont));
  textEdit_->setTabChangesFocus(true);
  // The box has no label beside it: the window's title says what it holds.
  textEdit_->setAccessibleName(QCoreApplication::translate("Banner", "Banner text"));

  okButton_ = new QPushButton(QCoreApplication::translate("Banner", "&OK"), this);
  okButton_->setObjectName(QStringLiteral("Command1"));
  okButton_->setGeometry(96, 112, 297, 33);
  okButton_->setFont(GameFont(kButtonFont));
  // Return in the text box starts a new line (the box takes it); it presses OK when OK has the
  // keyboard, as it presses any button there.
  okButton_->setAutoDefault(true);
  okButton_->setDefault(false);
  connect(okButton_, &QPushButton::clicked, this, [this] {
    // Unedited, the text goes back as it came: the way through the text box may change bytes
    // (a lone CR).
    const QString text = textEdit_->toPlainText();
    entered_ = text == shown_ ? given_ : FromEditor(text.toStdString());
    accept();
  });
}

void CustomBanner::SetText(const std::string& text) {
  given_ = text;
  shown_ = QString::fromStdString(ToEditor(text));
  textEdit_->setPlainText(shown_);
}

void CustomBanner::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed once shown, using the size with the window frame. The screen's own top left is added
  // because a second monitor doesn't start at (0, 0).
  if (const QScreen* where = screen()) {
    const QRect area = where->geometry();
    move(area.topLeft() + CentredOnScreen(area.size(), frameGeometry().size()));
  }
}

std::optional<std::string> BannerDialogRunner::RunBannerDialog(const std::string& text) {
  CustomBanner dialog(parent_);
  dialog.SetText(text);
  // The result code isn't needed: entered() stays empty unless OK was clicked, and emptied text
  // still counts as entered.
  dialog.exec();
  return dialog.entered();
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "trivia/banner_scroller.h"

namespace brainspin {

// Where a dialog opens centred on the screen: halves rounded down, never off the top or left.
QPoint CentredOnScreen(const QSize& screen, const QSize& dialog);

// CustomBanner: "Change the Banner Text", a text box and OK; no Cancel.
class CustomBanner final : public QDialog {
 public:
  explicit CustomBanner(QWidget* parent = nullptr);

  // The text to edit, in UTF-8 with CR LF line breaks.
  void SetText(const std::string& text);
  // The text in UTF-8 once OK was pressed (a line break CR LF), or the text given, byte for byte,
  // when it was not edited; nullopt when the dialog was closed any other way.
  const std::optional<std::string>& entered() const { return entered_; }

  QPlainTextEdit* TextEdit() const { return textEdit_; }
  QPushButton* OkButton() const { return okButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* textEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  std::string given_;
  QString shown_;  // the given text as the text box shows it
  std::optional<std::string> entered_;
};

// Runs CustomBanner modally, made when opened and gone when closed.
class BannerDialogRunner final : public BannerDialogPort {
 public:
  explicit BannerDialogRunner(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> RunBannerDialog(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace brainspin

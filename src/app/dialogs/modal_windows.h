// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/about_window.h"
#include "app/dialogs/app_dialogs.h"
#include "app/dialogs/program_info.h"
#include "state/files/game_directory.h"
#include "state/model/ports.h"

namespace brainspin {

// The catalogue of game sets found in the game directory.
class CatalogWindow final : public QDialog {
 public:
  // The sets File > New Game offers (gameSetList), with the directories searched.
  CatalogWindow(QWidget* parent, const GameDirectory& directory, const std::vector<GameSetEntry>& sets);
};

// Each window is made when opened, shown modally and destroyed when closed.
class ModalWindows final : public AppDialogs {
 public:
  ModalWindows(QWidget* parent, const ProgramInfo& info, const GameDirectory& directory)
      : parent_(parent), info_(info), directory_(directory) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowAbout() override;
  void ShowCatalog(const std::vector<GameSetEntry>& sets) override;
  void ShowStatement(const Statement& statement) override;
  std::optional<std::string> ChooseQuizFile(const std::string& filters) override;
  bool ConfirmImport(ImportPreview& preview) override;
  bool AskToPlay(const std::string& title) override;
  std::optional<SetRemoval> ChooseSetToRemove(const std::vector<RemovableSet>& sets) override;
  bool ConfirmRemoval(const RemovalQuestion& question) override;
  bool RunWithProgress(const std::string& title, const std::string& label,
                       const std::function<void(const ReportProgress& report)>& work) override;

 private:
  QWidget* parent_;
  const ProgramInfo& info_;
  const GameDirectory& directory_;
};

// The box MessageBoxPort shows: exclamation icon, the title and text as plain text, one OK.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const std::string& title, const std::string& text);

// The game's message box: modal, exclamation icon, title, text, one OK. A message given while
// the window it belongs to is not yet shown (at start-up) waits until ShowPending, so that it
// opens centred over the game's window rather than over a window not yet placed.
class MessageBoxPort : public MessagePort {
 public:
  explicit MessageBoxPort(QWidget* parent = nullptr) : parent_(parent) {}
  ~MessageBoxPort() override = default;
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowMessage(const std::string& title, const std::string& text) override;
  // Shows the messages that waited for the window, in the order they came.
  void ShowPending();

 protected:
  // Opens one box and returns when the player has closed it.
  virtual void Present(const std::string& title, const std::string& text);

 private:
  QWidget* parent_;
  std::vector<std::pair<std::string, std::string>> pending_;
};

}  // namespace brainspin

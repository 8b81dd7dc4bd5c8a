#pragma once

#include <QDialog>
#include <QIcon>

#include "app/app_dialogs.h"
#include "app/program_info.h"
#include "state/game_directory.h"
#include "state/ports.h"

namespace brainspin {

// The About window: name, version, what the game is, and the program's icon.
class AboutWindow final : public QDialog {
 public:
  AboutWindow(QWidget* parent, const ProgramInfo& info, const QIcon& icon);
};

// The catalogue of game sets found in the game directory.
class CatalogWindow final : public QDialog {
 public:
  CatalogWindow(QWidget* parent, const GameDirectory& directory);
};

// Each window is made when opened, shown modally and destroyed when closed.
class ModalWindows final : public AppDialogs {
 public:
  ModalWindows(QWidget* parent, const ProgramInfo& info, const GameDirectory& directory)
      : parent_(parent), info_(info), directory_(directory) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowAbout() override;
  void ShowCatalog() override;

 private:
  QWidget* parent_;
  const ProgramInfo& info_;
  const GameDirectory& directory_;
};

// The game's message box: modal, exclamation icon, title, text, one OK.
class MessageBoxPort final : public MessagePort {
 public:
  explicit MessageBoxPort(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowMessage(const std::string& title, const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace brainspin

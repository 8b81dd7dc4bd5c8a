// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QRegion>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/app_dialogs.h"
#include "app/window/menu_tree.h"
#include "app/window/result_announcer.h"
#include "app/window/screen_view.h"
#include "app/window/settings_file.h"
#include "platform/layout_rect.h"
#include "state/model/game.h"
#include "state/model/machine_layout.h"

namespace brainspin {

class PictureBox;
class HotSpot;
class ReadoutSpot;
class StatusLine;

// What the window asks of the parts of the game that own game sets, the banner, the LED digits,
// the question panel and saved games. Every hook may be left empty.
struct WindowHooks {
  // FindGameSets: the New Game captions (Windows-1252), after filling gameSetList.
  std::function<std::vector<std::string>()> findGameSets;
  // ChooseGameSet: loads New Game entry `index`; returns the window caption ("Brainspin: ...").
  std::function<std::string(int16_t index)> chooseGameSet;
  std::function<void()> startBanner;
  std::function<void(int16_t index)> setBannerOnOff;
  std::function<void()> editBannerText;
  std::function<void(int16_t index)> selectDigitColor;
  std::function<void(int16_t index)> openLoadSave;
  // Keys the question panel takes while it is open; true when the key was used.
  std::function<bool(int key)> panelKey;
  // Whether panelKey would use the key now.
  std::function<bool(int key)> panelTakesKey;
  // The figures Bank > Statement shows.
  std::function<Statement()> makeStatement;
  // File > Import Quiz and File > Remove Game Set.
  std::function<void()> importQuiz;
  std::function<void()> removeGameSet;
  // Help > Manual (F1 in the window).
  std::function<void()> openManual;
  // After an Options choice changed a setting the player's settings file keeps.
  std::function<void()> settingsChanged;
};

// The main window BrainSpn: the screen surface with its hot spots and hint pictures below the
// menu bar. It implements the menu side of the machine's lock and of Quick Help, and holds the
// handlers of every menu item.
class BrainSpn final : public QMainWindow, public MenuPort {
 public:
  // Label1(0) over the lever knob and Label1(1) over the bet label.
  static constexpr QRect kSpinHotSpot = ToQRect(layout::kSpinHotSpot);
  static constexpr QRect kBetHotSpot = ToQRect(layout::kBetHotSpot);

  BrainSpn(Game& game, AppDialogs& dialogs, WindowHooks hooks);
  ~BrainSpn() override;

  Surface& screenSurface() { return view_->screen(); }
  ScreenView& view() { return *view_; }
  MainMenus& menus() { return menus_; }
  PictureBox& imgSpin() { return *imgSpin_; }
  PictureBox& imgBet() { return *imgBet_; }
  // Image1, the lamp at (32, 4), and the title picture at (360, 396).
  PictureBox& lamp() { return *lamp_; }
  PictureBox& titlePicture() { return *title_; }
  const std::vector<std::string>& gameEntryCaptions() const { return gameEntryCaptions_; }

  // What the rules tell a screen reader of each result, said on the window's status line.
  AnnouncePort& announcements() { return announcer_; }
  // The keyboard back to the machine: on the Spin button, where Return spins and B bets.
  void FocusMachine();

  // The renderer the window asks for the machine; set before Load.
  void SetDisplay(DisplayPort* display) { display_ = display; }
  // Runs once when the window closes, before the close is accepted.
  void SetOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
  bool closed() const { return closed_; }

  // Runs once, after the window is made and before it is shown.
  void Load();
  // Shows the window at `place`, kept from an earlier run (window_place.cpp): there, maximised or
  // full screen as it was, while it is on a screen; centred at its size otherwise; without a
  // place, as Load left it.
  void ShowAt(const std::optional<WindowPlace>& place);
  // The window's place as the settings file keeps it.
  WindowPlace Place() const;
  // A repaint request: the screen cleared to its background, then the whole machine drawn.
  void RepaintMachine();
  // Shows what was drawn on the screen surface since it was last shown, now.
  void PresentDrawn();

  // MenuPort.
  void SetMenusEnabled(bool enabled) override;
  void ShowQuickHelp(bool shown) override;

  // Menu handlers; also called directly, by the keyboard and by the saved-game loader.
  void ChooseGameSet(int16_t index);
  void OpenLoadSaveDialog(int16_t index);
  void Quit();
  void SelectBetAmount(int16_t index);
  void SelectDigitColor(int16_t index);
  void SetBannerOnOff(int16_t index);
  void SelectSpinSpeed(int16_t index);
  void SetGameMode(int16_t index);
  void SetDifficulty(int16_t index);
  void SelectSound(int16_t index);
  void SelectVolume(int16_t index);
  void EditBannerText();
  void UpdateOptionsMenu();
  void Borrow(int16_t index);
  void ToggleAutoSpin();
  // Options > Full Screen (F11); Escape leaves full screen too.
  void ToggleFullScreen();
  void ShowAbout();
  void ToggleQuickHelp();
  void OpenManual();
  void ShowCatalog();
  void ShowStatement();
  void ImportQuiz();
  void RemoveGameSet();

  // The game set entries of File > New Game, one per caption (UTF-8); with none, "<empty>".
  void FillGameSetEntries(const std::vector<std::string>& captions);
  // The window caption, as WindowCaption makes it (UTF-8).
  void SetCaption(const std::string& caption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Once the window system has framed the window, the frame is centred too (see CentreOnScreen).
  void moveEvent(QMoveEvent* event) override;
  // Full Screen's check mark follows the window's state, however it changed.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every dialog and message box made over the window is watched, so that its going away repaints
  // the machine.
  void childEvent(QChildEvent* event) override;

 private:
  void ConnectMenus();
  void SettingsChanged();
  // The counters, the bet label, the reels and the collection, and the status line with the
  // figures, for assistive technology.
  void AddReadouts();
  void CentreOnScreen();
  // The window of the window system that shows the screen: its own on X, the main window's else.
  QWindow* ScreenWindow() const;

  Game& game_;
  AppDialogs& dialogs_;
  WindowHooks hooks_;
  DisplayPort* display_ = nullptr;
  std::function<void()> onClosed_;
  bool closed_ = false;
  bool frameCentred_ = false;

  ScreenView* view_ = nullptr;
  HotSpot* spinSpot_ = nullptr;
  HotSpot* betSpot_ = nullptr;
  std::vector<ReadoutSpot*> readouts_;
  StatusLine* statusLine_ = nullptr;
  ResultAnnouncer announcer_;
  PictureBox* imgSpin_ = nullptr;
  PictureBox* imgBet_ = nullptr;
  PictureBox* lamp_ = nullptr;
  PictureBox* title_ = nullptr;
  MainMenus menus_;
  std::vector<std::string> gameEntryCaptions_;  // the entries' captions as the set files spell them
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <vector>

#include "state/model/game_state.h"
#include "state/model/settings.h"

class QMenuBar;

namespace brainspin {

// The main window's menu tree, by the names the game gives its items. Groups are arrays indexed
// from 0 in menu order. A group of choices is an exclusive action group (radio items); choosing
// its checked item still runs its handler, and each handler sets the group's marks from the field
// it changes.
struct MainMenus {
  QMenu* fileMenu = nullptr;  // &File
  QMenu* mnuNewGame = nullptr;
  std::vector<QAction*> mnuGames;
  std::array<QAction*, 2> mnuLoadSave{};
  QAction* mnuImportQuiz = nullptr;  // File > Import Quiz...
  QAction* mnuRemoveSet = nullptr;   // File > Remove Game Set...
  QAction* mnuQuit = nullptr;

  QMenu* optionsMenu = nullptr;  // &Options
  QMenu* mnuWager = nullptr;
  std::array<QAction*, kBetChoices.size()> mnuBet{};
  QMenu* mnuDig = nullptr;
  std::array<QAction*, kDigitColorChoices.size()> mnuDigits{};
  QMenu* bannerMenu = nullptr;
  std::array<QAction*, kBannerChoices.size()> mnuBanner{};
  QMenu* speedMenu = nullptr;
  std::array<QAction*, kSpeedChoices.size()> mnuSpeed{};
  QMenu* mnuGameModeMenu = nullptr;
  std::array<QAction*, kGameModeChoices.size()> mnuMode{};
  QMenu* mnuDiffMenu = nullptr;
  std::array<QAction*, kDifficultyChoices.size()> mnuDiff{};
  QMenu* soundMenu = nullptr;
  std::array<QAction*, kSoundChoices.size()> mnuSound{};
  QMenu* volumeMenu = nullptr;
  std::array<QAction*, kVolumeChoices.size()> mnuVolume{};
  QAction* mnuBannerText = nullptr;
  QAction* mnuFullScreen = nullptr;  // Options > Full Screen, F11

  QMenu* bankMenu = nullptr;  // &Bank
  QMenu* mnuBorrowMain = nullptr;
  std::array<QAction*, kBorrowChoices.size()> mnuBorrow{};

  QMenu* autoPlayMenu = nullptr;  // Auto Play
  QAction* mnuAuto = nullptr;

  QMenu* helpMenu = nullptr;  // &Help
  QAction* mnuAbout = nullptr;
  QAction* mnuQuickHelp = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuCatalog = nullptr;
  QAction* mnuStatement = nullptr;  // Bank > Statement
};

// Builds the whole tree into `bar`, with the check marks of `settings`.
void BuildMenuTree(QMenuBar& bar, MainMenus& menus, const GameState& settings);

// The caption of File > New Game's one entry while no game set is found, in the player's language.
QString NoGameSetsCaption();

// Every check mark from the settings fields, so the two always agree.
void ShowSettings(MainMenus& menus, const GameState& settings);

// Leaves exactly item `index` of a group checked.
template <size_t N>
void CheckOnly(const std::array<QAction*, N>& group, int index) {
  for (size_t i = 0; i < N; ++i) group[i]->setChecked(static_cast<int>(i) == index);
}

// Enables or disables a menu, its entry in the parent and everything inside it, so that no
// shortcut reaches a disabled command.
void SetMenuTreeEnabled(QMenu& menu, bool enabled);

}  // namespace brainspin

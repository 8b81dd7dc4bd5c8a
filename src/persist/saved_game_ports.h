// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "persist/saved_game_record.h"
#include "state/words/words.h"

namespace brainspin {

// The menu handlers a loaded game is restored through, the same ones the Options menu runs.
// Each takes the index of its item in its settings table (state/model/settings.h); the loader calls them
// only with indexes of existing items.
class SavedGameHandlers {
 public:
  virtual ~SavedGameHandlers() = default;
  virtual void SelectBetAmount(int16_t index) = 0;   // kBetChoices
  virtual void SetGameMode(int16_t index) = 0;       // kGameModeChoices
  virtual void SetDifficulty(int16_t index) = 0;     // kDifficultyChoices
  virtual void SelectDigitColor(int16_t index) = 0;  // kDigitColorChoices
  virtual void SelectSpinSpeed(int16_t index) = 0;   // kSpeedChoices
  // The whole machine redrawn from the state. SelectDigitColor does this itself; the loader asks
  // for it only when a damaged slot gives no digit colour to select.
  virtual void RedrawMachine() = 0;
  // A slot was loaded whole: the game counts from here.
  virtual void GameLoaded() {}
};

// The dialog's captions, which tell its mode (messages of "SavedGames", shown translated).
constexpr const char* kLoadCaption = TR_NOOP("SavedGames", "Load a Game");
constexpr const char* kSaveCaption = TR_NOOP("SavedGames", "Save a Game");

using SlotNames = std::array<std::string, kSaveSlotCount>;

// Shows the LoadSave dialog, modally, until it hides itself.
class LoadSavePrompt {
 public:
  // What the dialog's OK runs in save mode: the slot and the name typed (UTF-8, trimmed).
  using SaveAction = std::function<void(int16_t slot, const std::string& name)>;

  virtual ~LoadSavePrompt() = default;
  // `caption` is "Load a Game" or "Save a Game" and tells the dialog its mode; `names` are the ten
  // slot names in UTF-8. Returns the slot chosen in load mode, or -1.
  virtual int16_t Run(const std::string& caption, const SlotNames& names, const SaveAction& writeSavedGame) = 0;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "persist/saved_game_ports.h"
#include "state/files/game_directory.h"
#include "state/files/set_file_names.h"
#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// The saved games of the loaded set: the file stem + ".SAV" in the game directory, ten slots.
// The file is only ever replaced whole, so a failed write leaves every slot as it was; a short or
// damaged file still loads, its missing slots reading as new ones.
class SavedGames {
 public:
  SavedGames(GameState& state, GameDirectory directory, SavedGameHandlers& handlers, MessagePort& messages);

  // File > "Load" (index 0) and File > "Save" (index 1).
  void OpenLoadSaveDialog(int16_t index, LoadSavePrompt& prompt);

  // Creates the file with ten new slots when it does not exist. False (the player told why)
  // when it cannot be created.
  bool EnsureSaveFile();
  // The ten slot names for the dialog's buttons, trimmed, in UTF-8; nullopt (the player told
  // why) when the file exists but cannot be read.
  std::optional<SlotNames> ReadSlotNames();
  // Writes the running game into `slot` under `name` (UTF-8). True when it was saved.
  bool WriteSavedGame(int16_t slot, const std::string& name);
  // Restores `slot` into the running game. True when it was read.
  bool LoadSavedGame(int16_t slot);

  // The name of the file, "" + ".SAV" when no set is loaded.
  std::string FileName() const { return state_.setStem + set_file_names::kSavedGames; }
  int16_t loadChoice() const { return loadChoice_; }

 private:
  // The file's bytes; "" when there is none; nullopt when it cannot be read.
  std::optional<std::string> ReadSaveFile();
  // The record of `slot` in `file`, or the new slot's record when the file is too short for it.
  static std::string SlotRecord(const std::string& file, int slot);
  void FillRecordFromGame(const std::string& name);
  void RestoreFromRecord();
  void Tell(const std::string& text);

  GameState& state_;
  GameDirectory directory_;
  SavedGameHandlers& handlers_;
  MessagePort& messages_;
  // The one record buffer: every read and write of a slot goes through it.
  std::string saveRecord_ = std::string(kSavedGameRecordSize, ' ');
  int16_t loadChoice_ = -1;
};

}  // namespace brainspin

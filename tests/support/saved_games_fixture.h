// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "persist/saved_games.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

namespace brainspin::testing {

// The menu handlers as the window runs them, reduced to what a load needs to show: each call is
// noted with its index, and the state is set as the real handler sets it.
class RecordingHandlers final : public SavedGameHandlers {
 public:
  explicit RecordingHandlers(GameState& state) : state_(state) {}

  std::vector<std::string> calls;
  float creditsAtFirstCall = -1;  // the credits when the first handler ran

  void SelectBetAmount(int16_t index) override {
    Note("bet", index);
    state_.betItem = index;
  }
  void SetGameMode(int16_t index) override {
    Note("mode", index);
    state_.gameMode = static_cast<GameMode>(index);
  }
  void SetDifficulty(int16_t index) override {
    Note("difficulty", index);
    state_.difficulty = static_cast<Difficulty>(index);
  }
  void SelectDigitColor(int16_t index) override {
    Note("digits", index);
    state_.digitColor = index;
  }
  void SelectSpinSpeed(int16_t index) override {
    Note("speed", index);
    state_.speedItem = index;
  }
  void RedrawMachine() override { Note("redraw", -1); }

 private:
  void Note(const std::string& what, int16_t index) {
    if (calls.empty()) creditsAtFirstCall = state_.credits;
    calls.push_back(index < 0 && what == "redraw" ? what : what + " " + std::to_string(index));
  }
  GameState& state_;
};

// The dialog as the player uses it: `script` is what the player does, given the dialog's OK
// action; it returns the slot chosen in load mode.
class ScriptedPrompt final : public LoadSavePrompt {
 public:
  std::function<int16_t(const SaveAction&)> script;
  std::string caption;
  SlotNames names;
  int runs = 0;

  int16_t Run(const std::string& shownCaption, const SlotNames& shownNames, const SaveAction& save) override {
    ++runs;
    caption = shownCaption;
    names = shownNames;
    return script ? script(save) : int16_t{-1};
  }
};

// A game directory of its own for each test, with the saved games of the set "TESTSET".
class SavedGamesTest : public ::testing::Test {
 protected:
  SavedGamesTest() { state.setStem = "TESTSET"; }

  std::string SavePath() const { return dir + "/" + state.setStem + ".SAV"; }
  std::string FileBytes() const { return ReadFileBytes(SavePath()).value_or("<missing>"); }
  void WriteFile(const std::string& bytes) const { std::ofstream(SavePath(), std::ios::binary) << bytes; }
  // Names of the directory's entries, to see that no temporary file is left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
  }

  TempDir temp{"saves"};
  std::string dir = temp.path();
  GameState state;
  RecordingHandlers handlers{state};
  Recorder messages;
  SavedGames saves{state, GameDirectory(dir), handlers, messages};
};

}  // namespace brainspin::testing

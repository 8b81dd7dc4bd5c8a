// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file over any bytes: the slot names, loading every slot into the game, and a save
// over the file as it is (a short or damaged one is rebuilt whole).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/saved_games.h"

namespace {

struct Handlers final : brainspin::SavedGameHandlers {
  void SelectBetAmount(int16_t) override {}
  void SetGameMode(int16_t) override {}
  void SetDifficulty(int16_t) override {}
  void SelectDigitColor(int16_t) override {}
  void SelectSpinSpeed(int16_t) override {}
  void RedrawMachine() override {}
};

struct Messages final : brainspin::MessagePort {
  void ShowMessage(const std::string&, const std::string&) override {}
};

// One directory for the whole run, in memory where the machine has it, removed at exit. (Kept
// on the heap: the exit handler runs after function-local statics are gone.)
const std::string& Directory() {
  static const std::string* dir = [] {
    const std::string base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    auto* made = new std::string(base + "/brainspin-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(*made);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Directory(), ignored);
    });
    return made;
  }();
  return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Directory() + "/FUZZSET.SAV";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  brainspin::GameState state;
  state.setStem = "FUZZSET";
  Handlers handlers;
  Messages messages;
  brainspin::SavedGames saves(state, brainspin::GameDirectory(Directory()), handlers, messages);
  if (saves.ReadSlotNames()) {
    for (int16_t slot = 0; slot < brainspin::kSaveSlotCount; ++slot) saves.LoadSavedGame(slot);
    saves.WriteSavedGame(static_cast<int16_t>(size % brainspin::kSaveSlotCount), "Fuzzed");
  }
  return 0;
}

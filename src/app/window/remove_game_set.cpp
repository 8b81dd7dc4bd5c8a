// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/remove_game_set.h"

#include <filesystem>
#include <vector>

#include "state/files/cp1252.h"
#include "trivia/bank_content.h"
#include "trivia/game_sets.h"
#include "trivia/set_history.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;
constexpr const char* kTitle = "Remove Game Set";

bool InDirectory(const std::string& path, const std::string& dir) {
  std::error_code error;
  return fs::equivalent(fs::path(path).parent_path(), fs::path(dir), error) && !error;
}

}  // namespace

bool RemoveGameSet(AppDialogs& dialogs, MessagePort& messages, const GameDirectory& directory, const GameState& state) {
  std::vector<RemovableSet> offered;
  std::vector<std::string> paths;
  for (const GameSetEntry& entry : state.gameSetList) {
    if (directory.writable().empty() || !InDirectory(entry.path, directory.writable())) continue;
    if (entry.path == state.setFilePath) continue;  // the set being played stays
    offered.push_back({Cp1252ToUtf8(bank::Unpadded(entry.title)), fs::path(entry.path).filename().string()});
    paths.push_back(entry.path);
  }
  if (offered.empty()) {
    messages.ShowMessage(kTitle,
                         "There is no game set of your own to remove, other than the one being played. Sets "
                         "you import are kept in " +
                             (directory.writable().empty() ? std::string("your data folder") : directory.writable()) +
                             ".");
    return false;
  }
  const std::optional<SetRemoval> choice = dialogs.ChooseSetToRemove(offered);
  if (!choice || choice->set >= paths.size()) return false;
  const std::string& bankPath = paths[choice->set];
  const std::string stem = GameSetStem(bankPath);
  std::vector<std::string> names = {offered[choice->set].bank, stem + ".BMP", stem + "B.BMP"};
  if (choice->playerFiles) {
    names.insert(names.end(), {stem + ".SAV", stem + ".BAN", SetRecordFileName(bankPath)});
  }
  std::string failed;
  for (const std::string& name : names) {
    const std::optional<std::string> file = directory.FindWritten(name);
    if (!file) continue;
    std::error_code error;
    if (!fs::remove(*file, error) && error) failed += "\n" + name + ": " + error.message();
  }
  if (!failed.empty()) messages.ShowMessage(kTitle, "These files could not be removed:" + failed);
  return true;
}

}  // namespace brainspin

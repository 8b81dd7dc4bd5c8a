// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/remove_game_set.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "state/files/bank_files.h"
#include "state/files/bundled_sets.h"
#include "state/files/file_lock.h"
#include "state/files/set_file_names.h"
#include "state/words/words.h"
#include "trivia/bank_content.h"
#include "trivia/game_sets.h"
#include "trivia/set_files.h"
#include "trivia/set_history.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;

bool InDirectory(const std::string& path, const std::string& dir) {
  std::error_code error;
  return fs::equivalent(fs::path(path).parent_path(), fs::path(dir), error) && !error;
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Whether the bank named `name` is one of those that come with the game ("GENERAL.QBK", in any
// case). A bank of the player's that only shares a stem ("MYGENERAL.QBK") is not.
bool IsBundledBank(const std::string& name) {
  return std::any_of(kBundledSets.begin(), kBundledSets.end(), [&name](const BundledSet& set) {
    return SameNameNoCase(name, std::string(set.stem) + BankExtension(BankKind::Classic));
  });
}

// Takes one file away: into the trash, or where there is none, for good. The reason it could not
// be, or empty.
std::string Discard(Trash& trash, bool toTrash, const std::string& path) {
  if (toTrash) return trash.MoveToTrash(path);
  std::error_code error;
  fs::remove(path, error);
  return error ? error.message() : std::string{};
}

}  // namespace

bool RemoveGameSet(AppDialogs& dialogs, MessagePort& messages, const GameDirectory& directory, const GameState& state,
                   Trash& trash) {
  const std::string title = Tr("RemoveGameSet", "Remove Game Set");
  std::vector<RemovableSet> offered;
  std::vector<std::string> paths;
  for (const GameSetEntry& entry : state.gameSetList) {
    if (directory.writable().empty() || !InDirectory(entry.path, directory.writable())) continue;
    if (entry.path == state.setFilePath) continue;  // the set being played stays
    // Played from its own folder, the game keeps its bundled sets there too, and they stay.
    if (directory.singleDirectory() && IsBundledBank(FileName(entry.path))) continue;
    offered.push_back({Trim(entry.title), FileName(entry.path)});
    paths.push_back(entry.path);
  }
  if (offered.empty()) {
    messages.ShowMessage(
        title, directory.writable().empty()
                   ? Tr("RemoveGameSet",
                        "There is no game set of your own to remove, other than the one being played. Sets you import "
                        "are kept in your data folder.")
                   : Fill(Tr("RemoveGameSet",
                             "There is no game set of your own to remove, other than the one being played. Sets you "
                             "import are kept in %1."),
                          {directory.writable()}));
    return false;
  }
  const std::optional<SetRemoval> choice = dialogs.ChooseSetToRemove(offered);
  if (!choice || choice->set >= paths.size()) return false;
  const std::string& bankPath = paths[choice->set];

  RemovalQuestion question;
  question.title = offered[choice->set].title;
  question.folder = directory.writable();
  question.toTrash = trash.HasTrashFor(directory.writable());
  std::vector<SetFile> going;
  for (SetFile& file : FilesOfSet(directory, bankPath, choice->playerFiles)) {
    if (!file.sharedWith.empty()) {
      question.kept.push_back({FileName(file.path), FileName(file.sharedWith)});
      continue;
    }
    question.removed.push_back(FileName(file.path));
    going.push_back(std::move(file));
  }
  if (!dialogs.ConfirmRemoval(question)) return false;

  std::string failed;
  const auto discard = [&](const SetFile& file) {
    if (const std::string why = Discard(trash, question.toTrash, file.path); !why.empty()) {
      failed += "\n" + FileName(file.path) + ": " + why;
    }
  };
  // The bank first: once it is gone, no copy of the game writes the set's files again.
  discard(going.front());
  if (!failed.empty()) {
    messages.ShowMessage(title, Fill(Tr("RemoveGameSet", "The game set could not be removed:%1"), {failed}));
    return false;
  }
  bool recordGoes = false;
  for (const SetFile& file : going) {
    if (file.kind == SetFileKind::Record || file.kind == SetFileKind::RecordLock) {
      recordGoes = true;
    } else if (file.kind != SetFileKind::Bank) {
      discard(file);
    }
  }
  if (recordGoes) {
    // Under the record's lock: a copy that is writing the record right now finishes first, and
    // one that comes after finds the bank gone. The lock file goes last, if it was there.
    const std::string lockPath = JoinPath(directory.writable(), SetRecordFileName(bankPath) + set_file_names::kLock);
    const bool lockWasThere = fs::exists(lockPath);
    const FileLock lock(lockPath);
    for (const SetFile& file : going) {
      if (file.kind == SetFileKind::Record) discard(file);
    }
    for (const SetFile& file : going) {
      if (file.kind == SetFileKind::RecordLock) discard(file);
    }
    std::error_code ignored;
    if (!lockWasThere) fs::remove(lockPath, ignored);
  }
  if (!failed.empty()) {
    messages.ShowMessage(title, Fill(Tr("RemoveGameSet", "These files could not be removed:%1"), {failed}));
  }
  return true;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/set_files.h"

#include <filesystem>
#include <optional>

#include "state/files/bank_files.h"
#include "state/files/set_file_names.h"
#include "state/files/sound_files.h"
#include "trivia/game_sets.h"
#include "trivia/set_history.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;
namespace names = set_file_names;

// How the game looks a kind of file up: over the whole search path (what it reads: sheets,
// sounds, the banner), in the writable directory in any case (saved games, the record), or by its
// exact name there (the lock, which the game opens as it names it).
enum class Lookup { SearchPath, Written, WrittenExact };

struct Companion {
  SetFileKind kind;
  std::string name;
  Lookup lookup;
};

// The companions of a bank, by the names the game gives them.
std::vector<Companion> CompanionsOf(const std::string& bankPath, bool playerFiles) {
  const std::string stem = GameSetStem(bankPath);
  std::vector<Companion> companions = {
      {SetFileKind::Sheet, names::Named(stem, names::kSheet), Lookup::SearchPath},
      {SetFileKind::SmallSheet, names::Named(stem, names::kSmallSheet), Lookup::SearchPath}};
  for (const char letter : sound_files::kRowLetters) {
    companions.push_back(
        {SetFileKind::RowSound, sound_files::RowSound(stem, letter) + sound_files::kExtension, Lookup::SearchPath});
  }
  if (playerFiles) {
    const std::string record = SetRecordFileName(bankPath);
    companions.push_back({SetFileKind::SavedGames, names::Named(stem, names::kSavedGames), Lookup::Written});
    companions.push_back({SetFileKind::Banner, names::Named(stem, names::kBanner), Lookup::SearchPath});
    companions.push_back({SetFileKind::Record, record, Lookup::Written});
    companions.push_back({SetFileKind::RecordLock, record + names::kLock, Lookup::WrittenExact});
  }
  return companions;
}

std::optional<std::string> Resolve(const GameDirectory& dir, const Companion& c) {
  switch (c.lookup) {
    case Lookup::SearchPath:
      return dir.Find(c.name);
    case Lookup::Written:
      return dir.FindWritten(c.name);
    case Lookup::WrittenExact: {
      if (dir.writable().empty()) return std::nullopt;
      const std::string path = JoinPath(dir.writable(), c.name);
      std::error_code ec;
      if (fs::is_regular_file(path, ec)) return path;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

bool InWritable(const GameDirectory& dir, const std::string& path) {
  return !dir.writable().empty() && SameFile(fs::path(path).parent_path().string(), dir.writable());
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

std::vector<std::string> AllBanks(const GameDirectory& dir) {
  std::vector<std::string> banks;
  for (const std::string& folder : dir.searchPath()) {
    for (const BankFileKind& kind : kBankFileKinds) {
      for (const std::string& name : ListEndingWithIn(folder, kind.extension)) banks.push_back(JoinPath(folder, name));
    }
  }
  return banks;
}

std::vector<std::string> BanksSharingStem(const GameDirectory& dir, const std::string& bankPath) {
  std::vector<std::string> sharing;
  const std::string stem = GameSetStem(bankPath);
  for (const std::string& other : AllBanks(dir)) {
    if (SameNameNoCase(GameSetStem(other), stem) && !SameFile(other, bankPath)) sharing.push_back(other);
  }
  return sharing;
}

std::vector<SetFile> FilesOfSet(const GameDirectory& dir, const std::string& bankPath, bool playerFiles) {
  std::vector<SetFile> files = {{SetFileKind::Bank, bankPath, {}}};
  std::vector<std::string> others;
  for (const std::string& bank : AllBanks(dir)) {
    if (!SameFile(bank, bankPath)) others.push_back(bank);
  }
  for (const Companion& own : CompanionsOf(bankPath, playerFiles)) {
    const std::optional<std::string> path = Resolve(dir, own);
    if (!path || !InWritable(dir, *path)) continue;
    SetFile file{own.kind, *path, {}};
    for (const std::string& other : others) {
      // Only a companion of the same kind whose name matches this file's in some case can be it.
      for (const Companion& theirs : CompanionsOf(other, playerFiles)) {
        if (theirs.kind != own.kind || !SameNameNoCase(theirs.name, FileName(*path))) continue;
        const std::optional<std::string> found = Resolve(dir, theirs);
        if (found && SameFile(*found, *path)) file.sharedWith = other;
      }
      if (!file.sharedWith.empty()) break;
    }
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/game_locations.h"

#include <algorithm>
#include <filesystem>

#include "state/files/bank_files.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

// Works on the text alone, without asking the disk, so the folder need not exist.
// ChooseGameLocations compares these strings to drop repeats: "/usr/share//brainspin" and
// "/usr/bin/../share/brainspin" both become "/usr/share/brainspin".
std::string Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

std::string DataFolder(const std::string& dataDir) { return Normal(JoinPath(dataDir, kDataFolderName)); }

// The null test comes first, since an unset variable arrives as null; an empty string fails as
// well, its first character being the terminator.
bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

DataDirectories XdgDataDirectories(const char* dataHome, const char* dataDirs, const char* home) {
  DataDirectories dirs;
  if (Absolute(dataHome)) {
    dirs.user = dataHome;
  } else if (Absolute(home)) {
    dirs.user = JoinPath(home, ".local/share");
  }
  const std::string list = dataDirs != nullptr ? dataDirs : "";
  size_t from = 0;
  // With <=, an empty list or one ending in a colon gives a last empty field, which Absolute
  // drops. For "/a:b:/c" (7 characters) `from` goes 0, 3, 5, 8: "/a" and "/c" are kept, the
  // relative "b" is not.
  while (from <= list.size()) {
    // After the last colon find gives npos; without the clamp to the list's size, colon + 1 would
    // wrap to 0 and the loop would start over for ever.
    const size_t colon = std::min(list.find(':', from), list.size());
    const std::string dir = list.substr(from, colon - from);
    if (Absolute(dir.c_str())) dirs.system.push_back(dir);
    from = colon + 1;
  }
  if (dirs.system.empty()) dirs.system = {"/usr/local/share", "/usr/share"};
  return dirs;
}

GameLocations ChooseGameLocations(const std::string& commandLineDir, const std::string& programDir,
                                  const std::string& userDataDir, const std::vector<std::string>& systemDataDirs) {
  if (!commandLineDir.empty()) return {GameLocations::Mode::CommandLine, GameDirectory(commandLineDir)};
  const GameDirectory own(programDir);
  for (const BankFileKind& kind : kBankFileKinds) {
    // One file with a bank's extension is enough to choose this mode; its content is not looked at
    // here.
    if (!own.ListEndingWith(kind.extension).empty()) return {GameLocations::Mode::Portable, own};
  }

  const std::string writable = userDataDir.empty() ? std::string() : DataFolder(userDataDir);
  std::vector<std::string> search;
  if (!writable.empty()) search.push_back(writable);
  std::vector<std::string> others;
  for (const std::string& dir : systemDataDirs) others.push_back(DataFolder(dir));
  // Added whatever the arguments are, so `search` has at least one entry, which
  // GameDirectory::path() needs for its front().
  others.push_back(Normal(JoinPath(programDir, "../share/brainspin")));
  for (const std::string& dir : others) {
    // The earlier place is kept, so a repeat does not change which directory wins. A program in
    // /usr/bin gives /usr/share/brainspin here, already listed when the system's default
    // directories are used.
    if (std::find(search.begin(), search.end(), dir) == search.end()) search.push_back(dir);
  }
  return {GameLocations::Mode::Installed, GameDirectory(std::move(search), writable)};
}

std::string DescribeGameLocations(const GameLocations& locations) {
  std::string text;
  switch (locations.mode) {
    case GameLocations::Mode::CommandLine:
      text = Tr("CommandLine", "Game directory: the one named with --dir\n");
      break;
    case GameLocations::Mode::Portable:
      text = Tr("CommandLine", "Game directory: the program's own (it holds a question bank)\n");
      break;
    case GameLocations::Mode::Installed:
      text = Tr("CommandLine", "Game directory: the installed data directories\n");
      break;
  }
  text += Tr("CommandLine", "Game sets, sounds and the manual are read from, in this order:\n");
  for (const std::string& dir : locations.directory.searchPath()) text += "  " + dir + "\n";
  const std::string& written = locations.directory.writable();
  text += written.empty()
              ? Tr("CommandLine",
                   "Saved games and banner texts cannot be written: the home directory is not known (HOME "
                   "is not set)\n")
              : Fill(Tr("CommandLine",
                        "Saved games (STEM.SAV), banner texts (STEM.BAN), the records of all games (BANK.record, a\n"
                        "damaged one moved aside as BANK.record.damaged) and imported sets are written to:\n  %1\n"),
                     {written});
  return text;
}

}  // namespace brainspin

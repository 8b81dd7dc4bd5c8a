/*
 * Settles which directories the game reads and writes, and can put that choice into words. A
 * directory named on the command line wins outright, then a program directory that holds a .QBK
 * file. Otherwise a search path is built whose first entry is also the writable directory, so the
 * player's own files are found before the system's.
 */
#include "state/game_locations.h"

#include <algorithm>
#include <filesystem>

namespace brainspin {
namespace {

// Works on the text alone, without touching the disk, so a directory need not exist yet; symbolic
// links are not resolved.
std::string Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

std::string DataFolder(const std::string& dataDir) { return Normal(JoinPath(dataDir, kDataFolderName)); }

}  // namespace

GameLocations ChooseGameLocations(const std::string& commandLineDir, const std::string& programDir,
                                  const std::string& userDataDir, const std::vector<std::string>& systemDataDirs) {
  if (!commandLineDir.empty()) return {GameLocations::Mode::CommandLine, GameDirectory(commandLineDir)};
  const GameDirectory own(programDir);
  if (!own.ListEndingWith(".QBK").empty()) return {GameLocations::Mode::Portable, own};

  const std::string writable = DataFolder(userDataDir);
  std::vector<std::string> search{writable};
  std::vector<std::string> others;
  for (const std::string& dir : systemDataDirs) others.push_back(DataFolder(dir));
  // With the program in /usr/bin this gives /usr/share/brainspin, the same text as the entry from
  // a system directory /usr/share, so the loop below drops it.
  others.push_back(Normal(JoinPath(programDir, "../share/brainspin")));
  for (const std::string& dir : others) {
    // Keeps the first occurrence, so the player's directory stays in front.
    if (std::find(search.begin(), search.end(), dir) == search.end()) search.push_back(dir);
  }
  return {GameLocations::Mode::Installed, GameDirectory(std::move(search), writable)};
}

std::string DescribeGameLocations(const GameLocations& locations) {
  std::string text;
  switch (locations.mode) {
    case GameLocations::Mode::CommandLine:
      text = "Game directory: the one named with --dir\n";
      break;
    case GameLocations::Mode::Portable:
      text = "Game directory: the program's own (it holds a question bank)\n";
      break;
    case GameLocations::Mode::Installed:
      text = "Game directory: the installed data directories\n";
      break;
  }
  text += "Game sets, sounds and the manual are read from, in this order:\n";
  for (const std::string& dir : locations.directory.searchPath()) text += "  " + dir + "\n";
  text +=
      "Saved games (STEM.SAV) and banner texts (STEM.BAN) are written to:\n  " + locations.directory.writable() + "\n";
  return text;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "state/files/game_directory.h"

namespace brainspin {

// Where the game finds its game sets, sounds and manual, and where it writes saved games and
// banner texts.
struct GameLocations {
  enum class Mode {
    CommandLine,  // --dir DIR: read and written there
    Portable,     // the program's own directory holds a question bank: read and written there
    Installed,    // the data directories: the player's own first, written; then the system's
  };
  Mode mode;
  GameDirectory directory;
};

// The name of the game's folder inside each data directory.
inline constexpr const char* kDataFolderName = "brainspin";

// The data directories of the XDG base directory rules: the player's own ($XDG_DATA_HOME, else
// $HOME/.local/share; empty when neither gives an absolute path) and the system's
// ($XDG_DATA_DIRS, else /usr/local/share and /usr/share). A relative path in any of the variables
// is ignored, as the rules say; a null pointer stands for an unset variable.
struct DataDirectories {
  std::string user;
  std::vector<std::string> system;
};
DataDirectories XdgDataDirectories(const char* dataHome, const char* dataDirs, const char* home);

// Chooses, in this order: `commandLineDir` when given; else `programDir` when it holds a question
// bank; else the installed data directories: `userDataDir`/brainspin (written; none when
// `userDataDir` is empty), each of `systemDataDirs`/brainspin, then `programDir`/../share/brainspin
// (a relocated prefix), each once.
GameLocations ChooseGameLocations(const std::string& commandLineDir, const std::string& programDir,
                                  const std::string& userDataDir, const std::vector<std::string>& systemDataDirs);

// The choice in words, for `brainspin --where`: the mode, the directories read in order and the
// one written.
std::string DescribeGameLocations(const GameLocations& locations);

}  // namespace brainspin

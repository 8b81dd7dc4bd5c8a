// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/game_directory.h"
#include "state/game_state.h"

namespace brainspin {

// What the catalogue tells about one question bank of the game directory. Text is UTF-8.
struct CatalogEntry {
  std::string fileName;
  std::string title;
  std::array<std::string, kCategoryCount> categories;
  std::array<int, kCategoryCount> counts{};
  // Empty for a sound bank; otherwise what is wrong with it, for the player.
  std::string problem;
};

// Every "*.QBK" file of the directory (any letter case), sorted by file name. A damaged bank is
// listed with its problem, never skipped silently.
std::vector<CatalogEntry> ListGameSets(const GameDirectory& directory);

// The same in two steps, for a listing that reads each bank only when it is shown: the banks'
// file names in that order, then one bank's entry, its header read with the loader's own check.
std::vector<std::string> ListBankNames(const GameDirectory& directory);
CatalogEntry DescribeBank(const GameDirectory& directory, const std::string& fileName);

}  // namespace brainspin

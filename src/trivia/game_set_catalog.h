// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/files/game_directory.h"
#include "state/model/game_state.h"

namespace brainspin {

// What the catalogue tells about one game set File > New Game offers. Text is UTF-8.
struct CatalogEntry {
  std::string fileName;
  std::string title;        // as File > New Game lists it: its file name when the title is blank
  bool titled = false;      // the bank has a title of its own
  bool headerRead = false;  // the header is whole: the categories and counts are its own
  std::array<std::string, kCategoryCount> categories;
  std::array<int, kCategoryCount> counts{};  // as the header gives them, damaged or not
  // Empty for a sound bank; otherwise what is wrong with it, for the player: the loader's verdict.
  std::string problem;
};

// The sets File > New Game offers, in its order, each described: those of the directory as
// FindGameSets finds them. A damaged bank is listed with its problem, never skipped silently.
std::vector<CatalogEntry> ListGameSets(const GameDirectory& directory);

// One set of New Game's list (gameSetList), its header read with the loader's own check. A listing
// that reads each bank only when it is shown describes them one at a time.
CatalogEntry DescribeBank(const GameSetEntry& set);

}  // namespace brainspin

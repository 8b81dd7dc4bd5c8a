// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/game_set_catalog.h"

#include <algorithm>

#include "state/files/ascii.h"
#include "trivia/bank_check.h"
#include "trivia/bank_format.h"
#include "trivia/game_sets.h"

namespace brainspin {
namespace {

// The loader's own check decides whether a bank is sound; the categories and counts are shown
// whenever the header could be read.
void Describe(CatalogEntry& entry, const bank::HeaderCheck& check) {
  if (check.text) {
    entry.headerRead = true;
    entry.categories = check.text->categories;
    entry.counts = check.text->counts;
  }
  if (!check.layout) {
    entry.problem = check.problem;
    if (!entry.problem.empty()) entry.problem[0] = AsciiUpper(entry.problem[0]);
    entry.problem += '.';
    return;
  }
  for (size_t c = 0; c < kCategoryCount; ++c) entry.counts[c] = check.layout->categoryIndex[c].count;
}

}  // namespace

CatalogEntry DescribeBank(const GameSetEntry& set) {
  CatalogEntry entry;
  entry.fileName = set.path.substr(set.path.find_last_of('/') + 1);
  entry.title = EntryCaption(set);
  entry.titled = !Trim(set.title).empty();
  // With the loader's own check: a classic bank's header, a Unicode bank whole.
  Describe(entry, bank::CheckBankFile(set.path));
  return entry;
}

std::vector<CatalogEntry> ListGameSets(const GameDirectory& directory) {
  GameState state;
  FindGameSets(state, directory);
  std::vector<CatalogEntry> entries;
  for (const GameSetEntry& set : state.gameSetList) entries.push_back(DescribeBank(set));
  return entries;
}

}  // namespace brainspin

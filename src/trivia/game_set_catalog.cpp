// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/game_set_catalog.h"

#include <algorithm>
#include <cctype>

#include "state/cp1252.h"
#include "state/fixed_field.h"
#include "trivia/bank_check.h"
#include "trivia/bank_format.h"

namespace brainspin {
namespace {

std::string FieldText(const std::string& header, const FixedField& field) {
  return Cp1252ToUtf8(Trim(ReadField(header, field)));
}

// The loader's own check decides whether a bank is sound; the title and categories are shown
// whenever the header is complete.
void Describe(CatalogEntry& entry, const bank::HeaderCheck& check) {
  if (check.head.size() >= bank::kHeaderSize) {
    entry.title = FieldText(check.head, bank::kTitle);
    for (size_t c = 0; c < kCategoryCount; ++c) entry.categories[c] = FieldText(check.head, bank::kCategoryName[c]);
  }
  if (!check.layout) {
    entry.problem = check.problem;
    if (!entry.problem.empty()) entry.problem[0] = static_cast<char>(std::toupper(entry.problem[0]));
    entry.problem += '.';
    return;
  }
  for (size_t c = 0; c < kCategoryCount; ++c) entry.counts[c] = check.layout->categoryIndex[c].count;
}

}  // namespace

std::vector<std::string> ListBankNames(const GameDirectory& directory) {
  std::vector<std::string> names = directory.ListEndingWith(".QBK");
  std::sort(names.begin(), names.end());
  return names;
}

CatalogEntry DescribeBank(const GameDirectory& directory, const std::string& fileName) {
  CatalogEntry entry;
  entry.fileName = fileName;
  // Only the header is read, with the loader's own check.
  Describe(entry, bank::ReadBankHeader(directory.PathFor(fileName)));
  return entry;
}

std::vector<CatalogEntry> ListGameSets(const GameDirectory& directory) {
  std::vector<CatalogEntry> entries;
  for (const std::string& name : ListBankNames(directory)) entries.push_back(DescribeBank(directory, name));
  return entries;
}

}  // namespace brainspin

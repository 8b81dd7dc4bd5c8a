/*
 * Lists the question banks in the game directory, with title, category names and question counts
 * read from the header of each. ListGameSets reads a file whole and Describe checks it. A file
 * that fails a check still gets an entry, with the reason in problem, so callers must look at
 * problem before relying on the other fields.
 */
#include "app/game_set_catalog.h"

#include <algorithm>

#include "state/cp1252.h"
#include "state/fixed_field.h"
#include "trivia/bank_format.h"

namespace brainspin {
namespace {

std::string FieldText(const std::string& header, const FixedField& field) {
  return Cp1252ToUtf8(Trim(ReadField(header, field)));
}

void Describe(CatalogEntry& entry, const std::string& bytes) {
  // Checked before the header is cut out, because the field reads below expect a full header.
  if (bytes.size() < bank::kHeaderSize) {
    entry.problem = "The file is too short to be a question bank (" + std::to_string(bytes.size()) +
                    " bytes; a bank starts with a " + std::to_string(bank::kHeaderSize) + "-byte header).";
    return;
  }
  const std::string header = bytes.substr(0, bank::kHeaderSize);
  entry.title = FieldText(header, bank::kTitle);
  int64_t total = 0;
  for (int c = 0; c < kCategoryCount; ++c) {
    const auto i = static_cast<size_t>(c);
    entry.categories[i] = FieldText(header, bank::kCategoryName[i]);
    entry.counts[i] = bank::CountValue(header, c);
    if (entry.counts[i] < 0 || entry.counts[i] > bank::kMostQuestionsPerCategory) {
      entry.problem = "Category " + std::to_string(c + 1) + " claims " + std::to_string(entry.counts[i]) +
                      " questions; a category holds 0 to " + std::to_string(bank::kMostQuestionsPerCategory) + ".";
      // The title and the categories read so far stay in the entry; later categories keep their
      // initial values.
      return;
    }
    total += entry.counts[i];
  }
  // Division drops a partial question at the end: room for 99 and a half counts as 99, so a header
  // claiming 100 is reported. Spare bytes beyond the claimed total are accepted.
  const int64_t held = (static_cast<int64_t>(bytes.size()) - static_cast<int64_t>(bank::kHeaderSize)) /
                       static_cast<int64_t>(bank::kQuestionSize);
  if (held < total) {
    entry.problem = "The header counts " + std::to_string(total) + " questions but the file holds only " +
                    std::to_string(held) + ".";
  }
}

}  // namespace

std::vector<CatalogEntry> ListGameSets(const GameDirectory& directory) {
  std::vector<std::string> names = directory.ListEndingWith(".QBK");
  // Fixes the order of the list, whatever order the directory gives.
  std::sort(names.begin(), names.end());
  std::vector<CatalogEntry> entries;
  for (const std::string& name : names) {
    CatalogEntry entry;
    entry.fileName = name;
    const auto bytes = ReadFileBytes(directory.PathFor(name));
    if (!bytes) {
      entry.problem = "The file cannot be read.";
    } else {
      Describe(entry, *bytes);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace brainspin

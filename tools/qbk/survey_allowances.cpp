// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey_allowances.h"

#include <array>
#include <sstream>

#include "state/files/game_directory.h"

namespace qbk {

namespace {

// The order is that of the lines in an entry: Reader uses `nextKey` as an index here.
constexpr std::array<const char*, 3> kKeys{"answered", "by", "because"};

// "SET question text" into its two parts; false when either is missing.
bool SplitQuestion(const std::string& value, std::string& set, std::string& question) {
  // The first space ends the folder name, so a name with a space in it cannot be given.
  const size_t space = value.find(' ');
  if (space == std::string::npos || space == 0) return false;
  set = value.substr(0, space);
  question = brainspin::Trim(value.substr(space + 1));
  return !question.empty();
}

// `nextKey` is the whole state: 0 between entries, 1 or 2 inside one, 3 when an entry is complete
// and only a blank line may follow.
struct Reader {
  const std::string& fileName;
  AllowanceFile file;
  Allowance entry;
  size_t nextKey = 0;  // the key the entry's next line must have

  void Fail(int line, const std::string& message) {
    file.errors.push_back(fileName + ":" + std::to_string(line) + ": " + message);
  }

  void EndEntry(int line) {
    // Nothing is open, as after a second blank line in a row.
    if (nextKey == 0) return;
    if (nextKey < kKeys.size()) {
      Fail(line, std::string("the entry has no \"") + kKeys[nextKey] + ":\" line");
    } else {
      file.entries.push_back(entry);
    }
    entry = {};
    nextKey = 0;
  }

  void Line(int number, const std::string& text) {
    const std::string line = brainspin::Trim(text);
    if (line.empty()) {
      EndEntry(number);
      return;
    }
    // A comment does not end an entry, so it may stand between its lines.
    if (line[0] == '#') return;
    const std::string key = nextKey < kKeys.size() ? std::string(kKeys[nextKey]) + ":" : "";
    // A line that does not fit leaves `nextKey` as it is, so the expected key may still follow.
    if (key.empty() || line.rfind(key, 0) != 0) {
      Fail(number, key.empty() ? "expected a blank line before the next entry" : "expected \"" + key + "\"");
      return;
    }
    const std::string value = brainspin::Trim(line.substr(key.size()));
    if (nextKey == 0) entry.line = number;
    const bool good = nextKey == 0   ? SplitQuestion(value, entry.answeredSet, entry.answered)
                      : nextKey == 1 ? SplitQuestion(value, entry.bySet, entry.by)
                                     : !(entry.reason = value).empty();
    if (!good) Fail(number, nextKey == 2 ? "the reason is empty" : "expected a set's folder name and a question");
    // Moves on after a bad value too, so that the next line is checked against its own key.
    ++nextKey;
  }
};

}  // namespace

AllowanceFile ParseAllowances(const std::string& text, const std::string& fileName) {
  Reader reader{fileName, {fileName, {}, {}}, {}, 0};
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    reader.Line(++number, line);
  }
  // Closes a last entry that has no blank line after it.
  reader.EndEntry(number + 1);
  return reader.file;
}

// The texts must agree exactly, letter case included. The survey's questions are trimmed here
// because SplitQuestion trimmed the file's, while SurveyRows keeps them as written.
bool Allows(const Allowance& a, const GiveAway& g) {
  return a.answeredSet == g.answered->set && a.answered == brainspin::Trim(g.answered->question) &&
         a.bySet == g.by->set && a.by == brainspin::Trim(g.by->question);
}

}  // namespace qbk

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "quiz/source_text.h"
#include "state/files/ascii.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "state/files/utf8_text.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"

namespace brainspin::quiz {
namespace bank = brainspin::bank;
namespace {

// A joining word, in any letter case ("And" of a name in title case), which cannot end a
// shortened name.
bool Dangling(const std::string& word) {
  // Whole words are compared, so "Theatre" is not taken for "the".
  std::string lower = word;
  for (char& c : lower) c = AsciiLower(c);
  for (const char* joining :
       {"&", "-", "+", "/", ",", "and", "or", "of", "the", "a", "an", "in", "on", "for", "to", "with"}) {
    if (lower == joining) return true;
  }
  return false;
}

// A name's length as its field counts it, in characters.
size_t Characters(const std::string& utf8) { return brainspin::CharacterCount(utf8); }

}  // namespace

size_t ImportResult::Kept() const {
  size_t kept = 0;
  for (const bank::BankContent& set : sets) kept += bank::QuestionCount(set);
  return kept;
}

// The bounds test makes a set without an entry Classic, as in a result that Finish returned early
// with errors and no sets.
BankKind ImportResult::KindOf(size_t set) const {
  return set < unicodeBecause.size() && !unicodeBecause[set].empty() ? BankKind::Unicode : BankKind::Classic;
}

// "Entertainment: Musicals & Theatres" at width 12 loses its prefix; then "Musicals &" fits and
// "Musicals & Theatres" does not, and the "&" is dropped from the end, which leaves "Musicals".
std::string FitCategoryName(const std::string& name, size_t width) {
  if (Characters(name) <= width) return name;
  std::string rest = name;
  if (const size_t colon = rest.find(": "); colon != std::string::npos) rest = Trimmed(rest.substr(colon + 2));
  if (Characters(rest) <= width) return rest;
  std::vector<std::string> words;
  std::string fitted;
  for (size_t i = 0; i < rest.size();) {
    const size_t end = std::min(rest.find(' ', i), rest.size());
    // An empty stretch between two spaces is no word, so doubled spaces come out as one in a
    // shortened name.
    if (end > i) {
      const std::string longer = fitted.empty() ? rest.substr(i, end - i) : fitted + " " + rest.substr(i, end - i);
      if (Characters(longer) > width) break;
      fitted = longer;
      words.push_back(rest.substr(i, end - i));
    }
    i = end + 1;
  }
  while (!words.empty() && Dangling(words.back())) words.pop_back();
  // Joined anew from the words left, since it still holds the joining words just dropped.
  fitted.clear();
  for (const std::string& w : words) fitted += (fitted.empty() ? "" : " ") + w;
  // Nothing is left either when only joining words fitted: "The Rolling Stones" at width 5 goes on
  // to the cut below and gives "The …". A width of 0 has no room even for the mark.
  if (!fitted.empty() || width == 0) return fitted;
  // One word longer than the field (a compound, a URL's slug): its start, and a mark that it goes on.
  for (size_t i = 0, characters = 0; i < rest.size() && characters + 1 < width; ++characters) {
    const size_t start = i;
    // Moves i past one whole character, so that the cut never splits a multi-byte one.
    brainspin::NextCodePoint(rest, i);
    fitted.append(rest, start, i - start);
  }
  return fitted + "\u2026";
}

bool ParseCategoryChoice(const std::string& text, std::pair<std::string, std::string>& choice) {
  // The source's name may thus hold a "=" itself: "A=B=Ours" gives "A=B" and "Ours".
  const size_t eq = text.rfind('=');
  if (eq == std::string::npos) return false;
  // Written even when an empty side makes the result false; only a text without "=" leaves choice
  // untouched.
  choice = {brainspin::Trim(text.substr(0, eq)), brainspin::Trim(text.substr(eq + 1))};
  return !choice.first.empty() && !choice.second.empty();
}

void QuizSource::Add(QuizItem&& item) {
  if (sink != nullptr) {
    sink->Item(std::move(item));
  } else {
    items.push_back(std::move(item));
  }
}

// The two lists keep no order between items and skips; `at` carries it, and SetAssembler::Finish
// sorts the skips by it.
void QuizSource::Skip(QuizSkip&& skip) {
  if (sink != nullptr) {
    sink->Skip(std::move(skip));
  } else {
    skipped.push_back(std::move(skip));
  }
}

}  // namespace brainspin::quiz

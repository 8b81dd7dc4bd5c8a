// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey_words.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "state/files/ascii.h"
#include "state/files/cp1252.h"

namespace qbk {

namespace {

// How many first letters two words must share to be one word's forms, and the least share of the
// longer word those letters must be ("inter" alone does not tie "internet" to "interval", nor
// "black" "blackjack").
constexpr size_t kKinPrefix = 5;
constexpr double kKinPrefixShare = 0.7;
// The shortest word a compound may end or start with ("head" in "hammerhead"), and how much longer
// the compound must be ("island" is no compound of "land").
constexpr size_t kCompoundPart = 4;
constexpr size_t kCompoundRest = 3;

std::string_view StemOf(std::string_view word) {
  for (const std::string_view ending : {"ing", "ies", "es", "ed", "s"}) {
    if (word.size() >= ending.size() + 4 && word.substr(word.size() - ending.size()) == ending) {
      return word.substr(0, word.size() - ending.size());
    }
  }
  return word;
}

}  // namespace

std::vector<std::string> Words(const std::string& utf8) {
  // Letters are compared in Windows-1252, where the sets' texts must fit anyway; a character it
  // cannot hold becomes a break.
  const std::string text = brainspin::BaseLetterText(brainspin::Utf8ToCp1252(utf8, ' '));
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (brainspin::IsAsciiAlnum(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

bool IsCommonWord(const std::string& word) {
  static const std::set<std::string> words = {
      "a",    "about",  "after", "all",   "also",    "an",    "and",    "any",  "are",   "as",    "at",    "be",
      "been", "before", "being", "both",  "but",     "by",    "called", "can",  "could", "did",   "do",    "does",
      "each", "for",    "from",  "had",   "has",     "have",  "he",     "her",  "his",   "how",   "if",    "in",
      "into", "is",     "it",    "its",   "known",   "many",  "more",   "most", "much",  "name",  "named", "no",
      "not",  "of",     "on",    "one",   "only",    "or",    "our",    "out",  "over",  "s",     "same",  "she",
      "so",   "some",   "such",  "than",  "that",    "the",   "their",  "them", "then",  "there", "these", "they",
      "this", "those",  "to",    "up",    "usually", "very",  "was",    "way",  "we",    "well",  "were",  "what",
      "when", "where",  "which", "while", "who",     "whose", "why",    "will", "with",  "would", "you",   "your"};
  return words.count(word) != 0;
}

std::vector<std::string> ContentWords(const std::string& text) {
  std::vector<std::string> words = Words(text);
  words.erase(std::remove_if(words.begin(), words.end(), IsCommonWord), words.end());
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

std::string Stem(const std::string& word) { return std::string(StemOf(word)); }

bool Kin(const std::string& a, const std::string& b, bool compounds) {
  if (a == b) return true;
  // Words that share no first letter can only be a compound and its end.
  if (!compounds && (a.empty() || b.empty() || a[0] != b[0])) return false;
  const std::string& shortWord = a.size() <= b.size() ? a : b;
  const std::string& longWord = a.size() <= b.size() ? b : a;
  if (shortWord.size() >= 3 && (longWord == shortWord + "s" || longWord == shortWord + "es")) return true;
  const std::string_view stemA = StemOf(a);
  const std::string_view stemB = StemOf(b);
  if (stemA == stemB) return true;
  const std::string_view shorter = stemA.size() <= stemB.size() ? stemA : stemB;
  const std::string_view longer = stemA.size() <= stemB.size() ? stemB : stemA;
  size_t shared = 0;
  while (shared < shorter.size() && shorter[shared] == longer[shared]) ++shared;
  if (shared >= kKinPrefix && static_cast<double>(shared) >= kKinPrefixShare * static_cast<double>(longer.size())) {
    return true;
  }
  if (!compounds || shorter.size() < kCompoundPart || longer.size() < shorter.size() + kCompoundRest) return false;
  return longer.substr(longer.size() - shorter.size()) == shorter || longer.substr(0, shorter.size()) == shorter;
}

std::string QuestionForm(const std::string& question) {
  std::string form;
  for (const std::string& w : Words(question)) {
    form += (form.empty() ? "" : " ") + w;
    if (!IsCommonWord(w)) break;
  }
  return form;
}

}  // namespace qbk

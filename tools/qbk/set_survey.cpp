// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_survey.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "quiz/csv.h"
#include "quiz/set_source.h"
#include "quiz/source_text.h"
#include "state/files/ascii.h"
#include "state/files/classic_number.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"

namespace qbk {

using namespace brainspin::quiz;
namespace {

// Words too common to tell two questions apart.
const std::set<std::string>& CommonWords() {
  static const std::set<std::string> words = {
      "a",    "an",  "and", "are",  "as", "at",  "by",    "called", "did",   "do",   "does",  "for",  "from", "has",
      "have", "how", "in",  "is",   "it", "its", "known", "many",   "most",  "much", "name",  "of",   "on",   "one",
      "or",   "s",   "the", "this", "to", "was", "what",  "where",  "which", "who",  "whose", "with", "were"};
  return words;
}

std::string Folded(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || brainspin::IsAsciiAlnum(c)) out += brainspin::AsciiLower(c);
  }
  return out;
}

double Jaccard(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.empty() || b.empty()) return 0;
  size_t common = 0;
  for (const std::string& w : a) common += std::binary_search(b.begin(), b.end(), w) ? 1U : 0U;
  return static_cast<double>(common) / static_cast<double>(a.size() + b.size() - common);
}

// A numeric option: "206", "1,989", "About 3.5%", "42.195 km". Its prefix ("About ") and its unit
// (the text after the number) must be those of the other options for the question to count.
struct NumericOption {
  std::string prefix;
  double value = 0;
  std::string unit;
};

bool Number(const std::string& text, NumericOption& option) {
  std::string t = brainspin::Trim(text);
  for (const char* prefix : {"About ", "~"}) {
    if (t.rfind(prefix, 0) == 0) {
      option.prefix = prefix;
      t.erase(0, std::char_traits<char>::length(prefix));
    }
  }
  size_t i = 0;
  std::string digits;
  while (i < t.size() && (brainspin::IsAsciiDigit(t[i]) || t[i] == ',' || t[i] == '.')) {
    if (t[i] != ',') digits += t[i];
    ++i;
  }
  if (digits.empty() || !brainspin::IsAsciiDigit(digits[0])) return false;
  option.unit = t.substr(i);
  return brainspin::ReadDecimal(digits, option.value) == brainspin::DecimalRead::Ok;
}

// A true/false statement that speaks of a multiple-choice question's fact: it has most of the
// question's words and names one of its options ("Rio de Janeiro is the capital of Brazil." beside
// "What is the capital of Brazil?").
bool StatesTheSame(const std::vector<SurveyQuestion>& all, const std::vector<std::vector<std::string>>& words,
                   const std::vector<std::string>& texts, size_t i, size_t j) {
  if (all[i].trueFalse == all[j].trueFalse) return false;
  const size_t mc = all[i].trueFalse ? j : i;
  const size_t tf = all[i].trueFalse ? i : j;
  if (words[mc].empty()) return false;
  size_t covered = 0;
  for (const std::string& w : words[mc]) covered += std::binary_search(words[tf].begin(), words[tf].end(), w) ? 1U : 0U;
  if (static_cast<double>(covered) < 0.6 * static_cast<double>(words[mc].size())) return false;
  const SurveyQuestion& q = all[mc];
  std::vector<const std::string*> options = {&q.answer};
  for (const std::string& w : q.wrong) options.push_back(&w);
  for (const std::string* option : options) {
    const std::string folded = Folded(*option);
    if (folded.size() >= 3 && texts[tf].find(folded) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ContentWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (!word.empty() && CommonWords().count(word) == 0) words.push_back(word);
    word.clear();
  };
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || brainspin::IsAsciiAlnum(c)) {
      word += brainspin::AsciiLower(c);
    } else {
      flush();
    }
  }
  flush();
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

std::vector<SurveyQuestion> SurveyRows(const std::string& set, const std::string& csvText) {
  std::vector<SurveyQuestion> rows;
  const CsvResult csv = ParseCsv(WithoutByteOrderMark(csvText));
  if (csv.records.empty()) return rows;
  // The wrong answers' columns follow the answer: wrong1, wrong2 ... as many as the header has.
  const std::vector<std::string>& header = csv.records.front().fields;
  size_t wrongColumns = 0;
  while (3 + wrongColumns < header.size() && header[3 + wrongColumns] == "wrong" + std::to_string(wrongColumns + 1)) {
    ++wrongColumns;
  }
  for (size_t r = 1; r < csv.records.size(); ++r) {
    const CsvRecord& rec = csv.records[r];
    if (wrongColumns == 0 || rec.fields.size() < 3 + wrongColumns || rec.fields[0].size() != 1 ||
        rec.fields[0][0] < '1' || rec.fields[0][0] > '6') {
      continue;
    }
    SurveyQuestion q;
    q.set = set;
    q.place = set + "/questions.csv:" + std::to_string(rec.line);
    q.category = rec.fields[0][0] - '1';
    q.question = rec.fields[1];
    q.answer = brainspin::Trim(rec.fields[2]);
    for (size_t k = 0; k < wrongColumns; ++k) {
      std::string wrong = brainspin::Trim(rec.fields[3 + k]);
      if (!wrong.empty()) q.wrong.push_back(std::move(wrong));
    }
    q.trueFalse = q.wrong.empty();
    rows.push_back(std::move(q));
  }
  return rows;
}

SetSurvey Summarise(const std::string& name, const std::string& setText, const std::vector<SurveyQuestion>& rows) {
  SetSurvey s;
  s.name = name;
  // The title and category names as build reads them (only set.txt is given: the questions'
  // faults are build's to report).
  const CompileResult compiled = CompileSource({setText, {}}, name);
  s.title = compiled.content.title;
  for (size_t c = 0; c < s.categories.size(); ++c) {
    s.categories[c] = compiled.content.categoryNames[c];
  }
  for (const SurveyQuestion& q : rows) {
    if (q.set != name) continue;
    const auto c = static_cast<size_t>(q.category);
    ++s.counts[c];
    if (q.trueFalse) {
      ++s.trueFalse[c];
      (q.answer == "True" ? s.trueAnswers : s.falseAnswers)++;
      continue;
    }
    // Where the right value stands is told among four options, as the classic bank has them.
    NumericOption right;
    std::array<NumericOption, 3> wrong{};
    if (q.wrong.size() != wrong.size() || !Number(q.answer, right) || !Number(q.wrong[0], wrong[0]) ||
        !Number(q.wrong[1], wrong[1]) || !Number(q.wrong[2], wrong[2])) {
      continue;
    }
    const bool alike = std::all_of(wrong.begin(), wrong.end(), [&right](const NumericOption& w) {
      return w.prefix == right.prefix && w.unit == right.unit;
    });
    if (!alike) continue;
    ++s.numeric;
    const auto below =
        std::count_if(wrong.begin(), wrong.end(), [&right](const NumericOption& w) { return w.value < right.value; });
    ++s.numericPosition[static_cast<size_t>(below)];
  }
  return s;
}

std::vector<Duplicate> FindDuplicates(const std::vector<SurveyQuestion>& all) {
  std::vector<std::vector<std::string>> words;
  std::vector<std::string> texts;
  std::vector<std::string> answers;
  for (const SurveyQuestion& q : all) {
    words.push_back(ContentWords(q.question));
    texts.push_back(Folded(q.question));
    answers.push_back(Folded(q.answer));
  }
  std::vector<Duplicate> found;
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      if (texts[i] == texts[j]) {
        found.push_back({&all[i], &all[j], true});
        continue;
      }
      const double overlap = Jaccard(words[i], words[j]);
      const bool sameAnswer = answers[i] == answers[j] && !all[i].trueFalse && !all[j].trueFalse;
      if ((sameAnswer && overlap >= 0.4) || overlap >= 0.75 || StatesTheSame(all, words, texts, i, j)) {
        found.push_back({&all[i], &all[j], false});
      }
    }
  }
  return found;
}

}  // namespace qbk

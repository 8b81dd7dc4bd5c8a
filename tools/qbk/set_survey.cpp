// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_survey.h"

#include <algorithm>
#include <map>
#include <optional>

#include "quiz/csv.h"
#include "quiz/set_source.h"
#include "quiz/source_text.h"
#include "state/files/ascii.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "survey_numbers.h"
#include "survey_words.h"

namespace qbk {

using namespace brainspin::quiz;
namespace {

// Rules a reader applies to a set (SetFaults).
constexpr int kFormShareCategory = 20;  // the fewest questions a category needs for form shares to tell
// The share must be above this to be a fault: of 20 questions, 5 with one form (25 %) pass and 6
// (30 %) do not.
constexpr int kFormShareMostPercent = 25;
constexpr int kNumericFewest = 10;  // the fewest numeric questions whose positions tell anything
// Both bounds of the middle share are themselves allowed: of 10 numeric questions, 4, 5 or 6 may
// have their right value in the two middle places.
constexpr int kMiddleLeastPercent = 40;
constexpr int kMiddleMostPercent = 60;
constexpr int kEndLeastPercent = 15;

// Two texts that differ only in ASCII case, spaces or ASCII punctuation fold to the same string:
// "It's Rome!" and "its rome" both give "itsrome". Bytes from 0x80 up are kept, so that the
// letters UTF-8 writes with them still tell texts apart.
std::string Folded(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would fail the comparison
    // with 0x80 without this cast.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || brainspin::IsAsciiAlnum(c)) out += brainspin::AsciiLower(c);
  }
  return out;
}

// The words two questions share, as a part of all the words they have between them: lists of 3 and
// 4 words with 2 in common give 2 / (3 + 4 - 2) = 0.4. `b` must be sorted for the binary search,
// and neither list may repeat a word, or the divisor is not the size of the union. An empty list
// gives 0, which also keeps 0 / 0 out.
double Jaccard(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.empty() || b.empty()) return 0;
  size_t common = 0;
  for (const std::string& w : a) common += std::binary_search(b.begin(), b.end(), w) ? 1U : 0U;
  return static_cast<double>(common) / static_cast<double>(a.size() + b.size() - common);
}

// A true/false statement that speaks of a multiple-choice question's fact: it has most of the
// question's words and names one of its options ("Rio de Janeiro is the capital of Brazil." beside
// "What is the capital of Brazil?").
bool StatesTheSame(const std::vector<SurveyQuestion>& all, const std::vector<std::vector<std::string>>& words,
                   const std::vector<std::string>& texts, size_t i, size_t j) {
  if (all[i].trueFalse == all[j].trueFalse) return false;
  const size_t mc = all[i].trueFalse ? j : i;
  const size_t tf = all[i].trueFalse ? i : j;
  // Without this, a question with no content words would pass the share test below, as 0 is not
  // less than 0.6 * 0.
  if (words[mc].empty()) return false;
  size_t covered = 0;
  for (const std::string& w : words[mc]) covered += std::binary_search(words[tf].begin(), words[tf].end(), w) ? 1U : 0U;
  // Of three words two must be found, since 1 is less than 1.8 and 2 is not.
  if (static_cast<double>(covered) < 0.6 * static_cast<double>(words[mc].size())) return false;
  const SurveyQuestion& q = all[mc];
  std::vector<const std::string*> options = {&q.answer};
  for (const std::string& w : q.wrong) options.push_back(&w);
  for (const std::string* option : options) {
    const std::string folded = Folded(*option);
    // The folded text has no spaces left, so a very short option such as "No" would turn up inside
    // other words. A wrong option counts as well as the right one, because the statement may be a
    // false one.
    if (folded.size() >= 3 && texts[tf].find(folded) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<SurveyQuestion> SurveyRows(const std::string& set, const std::string& csvText) {
  std::vector<SurveyQuestion> rows;
  const CsvResult csv = ParseCsv(WithoutByteOrderMark(csvText));
  if (csv.records.empty()) return rows;
  // The wrong answers' columns follow the answer: wrong1, wrong2 ... as many as the header has.
  const std::vector<std::string>& header = csv.records.front().fields;
  size_t wrongColumns = 0;
  // Counting stops at the first name out of sequence: after wrong1, wrong2, wrong4 it is 2, and
  // the later columns are not read.
  while (3 + wrongColumns < header.size() && header[3 + wrongColumns] == "wrong" + std::to_string(wrongColumns + 1)) {
    ++wrongColumns;
  }
  for (size_t r = 1; r < csv.records.size(); ++r) {
    const CsvRecord& rec = csv.records[r];
    // The length tests come first, so that the fields and the character read after them exist. A
    // category outside 1 to 6 must not get through: Summarise uses it, less one, as an index into
    // arrays of six.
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
      // Empty cells are dropped and the rest close up, so a row with only wrong1 and wrong3 filled
      // has two wrong answers.
      if (!wrong.empty()) q.wrong.push_back(std::move(wrong));
    }
    // The type is told from the row alone: no wrong answer at all makes it a true/false question.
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
    // `rows` may hold the questions of several sets together; those of the others are passed over
    // here and in the count of forms.
    if (q.set != name) continue;
    const auto c = static_cast<size_t>(q.category);
    ++s.counts[c];
    if (q.trueFalse) {
      ++s.trueFalse[c];
      (q.answer == "True" ? s.trueAnswers : s.falseAnswers)++;
      continue;
    }
    // Where the right value stands is told among four options, as the classic bank has them.
    const std::optional<int> place = q.wrong.size() == 3 ? NumericPlace(q) : std::nullopt;
    if (place) {
      ++s.numeric;
      ++s.numericPosition[static_cast<size_t>(*place)];
    }
  }
  for (size_t c = 0; c < s.forms.size(); ++c) {
    std::map<std::string, int> counted;
    for (const SurveyQuestion& q : rows) {
      if (q.set == name && q.category == static_cast<int>(c)) ++counted[QuestionForm(q.question)];
    }
    s.forms[c].assign(counted.begin(), counted.end());
    // The map hands the forms over in alphabetical order and the stable sort keeps it among equal
    // counts, so the same questions give the same list each time.
    std::stable_sort(s.forms[c].begin(), s.forms[c].end(),
                     [](const FormCount& a, const FormCount& b) { return a.second > b.second; });
  }
  return s;
}

std::vector<std::string> SetFaults(const SetSurvey& s, int floor) {
  std::vector<std::string> faults;
  // `whole` must not be 0. The calls below keep to that by coming after the tests against
  // kFormShareCategory and kNumericFewest.
  const auto percent = [](int part, int whole) { return 100.0 * part / whole; };
  for (size_t c = 0; c < s.counts.size(); ++c) {
    const std::string category = "category " + std::to_string(c + 1) + " " + s.categories[c];
    if (s.counts[c] < floor) {
      faults.push_back(category + ": " + std::to_string(s.counts[c]) + (s.counts[c] == 1 ? " question" : " questions") +
                       ", below the floor of " + std::to_string(floor));
    }
    if (s.counts[c] < kFormShareCategory) continue;
    for (const auto& [form, count] : s.forms[c]) {
      if (percent(count, s.counts[c]) > kFormShareMostPercent) {
        faults.push_back(category + ": " + std::to_string(count) + " of its " + std::to_string(s.counts[c]) +
                         " questions open with \"" + form + "\", more than a quarter");
      }
    }
  }
  if (s.numeric >= kNumericFewest) {
    const double middle = percent(s.numericPosition[1] + s.numericPosition[2], s.numeric);
    if (middle < kMiddleLeastPercent || middle > kMiddleMostPercent) {
      faults.push_back("the right value of " + std::to_string(s.numericPosition[1] + s.numericPosition[2]) + " of " +
                       std::to_string(s.numeric) +
                       " numeric questions is in the middle of its options, not 40 to 60 %");
    }
    // Positions 0 and 3 are the two ends of the sorted options. Of 10 numeric questions, 1 at an
    // end (10 %) is a fault and 2 (20 %) are enough.
    for (const auto& [end, name] : {std::pair{size_t{0}, "lowest"}, std::pair{size_t{3}, "highest"}}) {
      if (percent(s.numericPosition[end], s.numeric) < kEndLeastPercent) {
        faults.push_back("the right value of only " + std::to_string(s.numericPosition[end]) + " of " +
                         std::to_string(s.numeric) + " numeric questions is the " + name + " option, under 15 %");
      }
    }
  }
  return faults;
}

// Each pair is compared once, the earlier question as `first`, so the work grows with the square
// of the number of questions. The result points into `all`, which must outlive it and stay
// unchanged. Words, folded texts and answers are worked out beforehand, at the same indices as
// `all`.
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
      // True/false questions are left out, since half of them may share the answer "True" without
      // having anything else in common.
      const bool sameAnswer = answers[i] == answers[j] && !all[i].trueFalse && !all[j].trueFalse;
      // The same answer lowers the bar: two questions of 7 words that share 4 reach 4 / 10 = 0.4
      // and count only with equal answers. Otherwise 0.75 is needed, as when one question has the
      // other's three words and a fourth.
      if ((sameAnswer && overlap >= 0.4) || overlap >= 0.75 || StatesTheSame(all, words, texts, i, j)) {
        found.push_back({&all[i], &all[j], false});
      }
    }
  }
  return found;
}

}  // namespace qbk

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// A survey of game sets' sources for the reader who checks them: counts per category, the share
// and balance of true/false questions, where the right value of a numeric question stands among
// its sorted options, and the questions that ask the same thing twice, within a set or across
// sets: the same text, or much the same words with the same answer.
namespace qbk {

struct SurveyQuestion {
  std::string set;    // the set's folder name
  std::string place;  // "GENERAL/questions.csv:12"
  int category = 0;   // 0 to 5
  std::string question;
  std::string answer;
  std::vector<std::string> wrong;  // one to five, or none for a true/false question
  bool trueFalse = false;
};

struct SetSurvey {
  std::string name;
  std::string title;
  std::array<std::string, 6> categories;
  std::array<int, 6> counts{};
  std::array<int, 6> trueFalse{};
  int trueAnswers = 0;
  int falseAnswers = 0;
  // Questions of four numeric options (three wrong), and where their right value stands.
  int numeric = 0;
  std::array<int, 4> numericPosition{};  // the right value lowest, second, third, highest
};

struct Duplicate {
  const SurveyQuestion* first;
  const SurveyQuestion* second;
  bool exact;
};

// Rows of one set's questions.csv (the header skipped, its wrong1 to wrong5 columns counted); rows
// the CSV or the columns cannot give are left to `brainspin-qbk build` to report.
std::vector<SurveyQuestion> SurveyRows(const std::string& set, const std::string& csvText);

SetSurvey Summarise(const std::string& name, const std::string& setText, const std::vector<SurveyQuestion>& rows);

// Pairs that ask the same thing: the same text (letter case, spaces and punctuation aside), or
// words that mostly agree with the same answer.
std::vector<Duplicate> FindDuplicates(const std::vector<SurveyQuestion>& all);

// The words that carry a question's meaning: lower case, without punctuation or common words.
std::vector<std::string> ContentWords(const std::string& text);

}  // namespace qbk

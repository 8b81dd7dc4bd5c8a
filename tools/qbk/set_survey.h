// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// A survey of game sets' sources for the reader who checks them: counts per category, the share
// and balance of true/false questions, the forms the questions of each category take, where the
// right value of a numeric question stands among its sorted options, and the questions that ask
// the same thing twice, within a set or across sets: the same text, or much the same words with
// the same answer.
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

// A question form (survey_words.h: QuestionForm) and how many questions of a category take it.
using FormCount = std::pair<std::string, int>;

struct SetSurvey {
  std::string name;
  std::string title;
  std::array<std::string, 6> categories;
  std::array<int, 6> counts{};
  std::array<int, 6> trueFalse{};
  std::array<std::vector<FormCount>, 6> forms;  // each category's forms, the most used first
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

// What a reader would send back in a set, one sentence each: a category below `floor` questions,
// a question form that makes up more than a quarter of a category of twenty or more, and, in a
// set of ten or more numeric questions, right values that stand in the middle two places of their
// sorted options for less than 40 % or more than 60 % of them, or at either end for less than
// 15 % (chance puts them in the middle half the time and at each end a quarter of the time).
std::vector<std::string> SetFaults(const SetSurvey& s, int floor);

// Pairs that ask the same thing: the same text (letter case, spaces and punctuation aside), or
// words that mostly agree with the same answer.
std::vector<Duplicate> FindDuplicates(const std::vector<SurveyQuestion>& all);

}  // namespace qbk

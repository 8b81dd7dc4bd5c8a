// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quiz/quiz_import.h"

namespace brainspin::quiz {

// AssembleSet as the sink of a reader (QuizSink): each question is made into its record as it is
// read, and of it only what the sets need is kept, the record's bytes, its place and its category;
// the reader's QuizItem is gone at once. A large quiz is so never held whole: a question of the
// Open Trivia Database takes about as much memory here as its text takes in the file.
class SetAssembler final : public QuizSink {
 public:
  // `progress`, when given, hears how far the reading is, from 0 to 1.
  SetAssembler(ImportChoices choices, CategoryOrder order, std::function<void(double)> progress = {});

  void Item(QuizItem&& item) override;
  void Skip(QuizSkip&& skip) override;
  void Read(size_t done, size_t total) override;

  // The sets of everything given: AssembleSet's result. Once, after the whole quiz was read.
  ImportResult Finish();

 private:
  // A question that can be a record, as it waits for its category's place.
  struct Usable {
    size_t at = 0;
    uint32_t category = 0;  // into categories_
    bool misfit = false;    // the classic bank cannot hold it
    // The record's question, the question's place and the record's answers, each ended by a NUL.
    std::string packed;
  };
  uint32_t CategoryId(std::string name);
  // The usable question that has `question` already, or none (then `question` is entered as the
  // one of usable question `index`).
  std::optional<size_t> FirstWith(std::string_view question, size_t index);
  std::string_view QuestionOf(size_t index) const;

  ImportChoices choices_;
  CategoryOrder order_;
  std::function<void(double)> progress_;
  std::deque<Usable> usable_;
  // The usable questions by their record's question, as an open table of their indexes plus one
  // (0 for a free slot): of two identical questions the first stands.
  std::vector<uint32_t> questions_;
  std::vector<std::string> categories_;  // as met in the usable questions
  std::vector<size_t> counts_;           // the usable questions of each
  // Of each, where its first question that the classic bank cannot hold is, and why; or empty.
  std::vector<std::string> firstMisfits_;
  std::unordered_map<std::string, uint32_t> categoryIds_;
  std::vector<QuizSkip> skipped_;
};

// Hands what `source` lists to `assembler`, emptying its lists: the questions of a reader that does
// not stream, after it has read.
void GiveListed(QuizSource& source, SetAssembler& assembler);

}  // namespace brainspin::quiz

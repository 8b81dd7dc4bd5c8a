// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/bank_format.h"

#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "trivia/unicode_bank.h"

namespace brainspin {

// Reads names and questions of the loaded set, choosing the classic or Unicode format from the
// extension of its path on each call. Names come from the header kept in the state. A question
// takes two steps: ReadQuestion fetches the raw record from the file into the state, and
// CurrentQuestion decodes that record, so the first must succeed before the second gives the
// wanted question.
BankKind LoadedBankKind(const GameState& state) { return BankKindOf(state.setFilePath).value_or(BankKind::Classic); }

std::string SetTitle(const GameState& state) {
  if (LoadedBankKind(state) == BankKind::Unicode) return bank::DecodeUnicodeHeader(state.setHeader).title;
  return Cp1252ToUtf8(Trim(ReadField(state.setHeader, bank::kTitle)));
}

std::string CategoryName(const GameState& state, int16_t category) {
  if (category < 0 || category >= kCategoryCount) return {};
  const auto c = static_cast<size_t>(category);
  if (LoadedBankKind(state) == BankKind::Unicode) return bank::DecodeUnicodeHeader(state.setHeader).categories[c];
  // Unlike the title, the classic name is not trimmed here, so callers get the field with its
  // padding.
  return Cp1252ToUtf8(ReadField(state.setHeader, bank::kCategoryName[c]));
}

ByteSpan CategoryBytes(const GameState& state, CategoryRange range) {
  if (range.count <= 0 || range.first < 0) return {};
  if (LoadedBankKind(state) == BankKind::Unicode) {
    const auto& offsets = state.questionOffsets;
    const auto first = static_cast<size_t>(range.first);
    const size_t end = first + static_cast<size_t>(range.count);
    // The table has one entry more than there are questions, the last marking where the records
    // end. Three questions have four offsets, so a range of two from question 1 ends at entry 3,
    // which is still valid; an end of 4 is refused.
    if (end >= offsets.size()) return {};
    return {offsets[first], offsets[end] - offsets[first]};
  }
  // The count is widened before the multiplication, so the product is worked in 64 bits.
  return {bank::QuestionOffset(range.first), int64_t{range.count} * static_cast<int64_t>(bank::kQuestionSize)};
}

bool ReadQuestion(GameState& state, int32_t question) {
  // Only the records the header counts belong to the bank; bytes past them are never read.
  if (question < 0 || question >= state.totalQuestions || state.setFilePath.empty()) return false;
  ByteSpan span{bank::QuestionOffset(question), static_cast<int64_t>(bank::kQuestionSize)};
  const bool unicode = LoadedBankKind(state) == BankKind::Unicode;
  // Unicode records vary in length, so the span comes from the offset table instead of the fixed
  // record size.
  if (unicode) span = CategoryBytes(state, {1, static_cast<int16_t>(question)});
  if (span.length <= 0) return false;
  std::optional<std::string> record =
      ReadFileBytesAt(state.setFilePath, static_cast<uint64_t>(span.from), static_cast<size_t>(span.length));
  // A short read means the file no longer holds the whole record.
  if (!record || record->size() != static_cast<size_t>(span.length)) return false;
  // The file may have changed since the set was loaded: what is read must still be a record.
  std::string problem;
  if (unicode && !bank::DecodeUnicodeRecord(*record, problem)) return false;
  // The state changes only after every check has passed, so a failed read leaves the previous
  // question in place.
  state.currentQuestion = std::move(*record);
  return true;
}

bank::QuestionRecord CurrentQuestion(const GameState& state) {
  if (LoadedBankKind(state) == BankKind::Unicode) {
    std::string problem;
    // A record that does not decode gives an empty question with no answers.
    return bank::DecodeUnicodeRecord(state.currentQuestion, problem).value_or(bank::QuestionRecord{});
  }
  bank::QuestionRecord q;
  const std::string& record = state.currentQuestion;
  q.question = Cp1252ToUtf8(ReadField(record, bank::kQuestion));
  if (Trim(ReadField(record, bank::kAnswerC)) == bank::kTrueFalseMarker) {
    // The marker alone decides here, whatever B and D hold, and the single answer makes
    // IsTrueFalse true.
    q.answers = {Cp1252ToUtf8(ReadField(record, bank::kAnswerA))};
    return q;
  }
  for (const FixedField& field : bank::kAnswers) q.answers.push_back(Cp1252ToUtf8(ReadField(record, field)));
  return q;
}

}  // namespace brainspin

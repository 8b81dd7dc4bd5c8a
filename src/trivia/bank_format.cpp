// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/bank_format.h"

#include "state/files/game_directory.h"

namespace brainspin {

std::string CategoryName(const GameState& state, int16_t category) {
  if (category < 0 || category >= kCategoryCount) return {};
  return ReadField(state.setHeader, bank::kCategoryName[static_cast<size_t>(category)]);
}

bool ReadQuestion(GameState& state, int32_t question) {
  // Only the records the header counts belong to the bank; bytes past them are never read.
  if (question < 0 || question >= state.totalQuestions || state.setFilePath.empty()) return false;
  std::optional<std::string> record =
      ReadFileBytesAt(state.setFilePath, static_cast<uint64_t>(bank::QuestionOffset(question)), bank::kQuestionSize);
  if (!record || record->size() != bank::kQuestionSize) return false;
  state.currentQuestion = std::move(*record);
  return true;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/bank_format.h"

#include <cmath>
#include <fstream>

namespace brainspin::bank {

int CountValue(const std::string& header, int category) {
  const auto value = LeadingNumber(ReadField(header, kCount[static_cast<size_t>(category)]));
  if (!value) return 0;
  return static_cast<int>(std::nearbyint(*value));
}

}  // namespace brainspin::bank

namespace brainspin {

std::string CategoryName(const GameState& state, int16_t category) {
  if (category < 0 || category >= kCategoryCount) return {};
  return ReadField(state.setHeader, bank::kCategoryName[static_cast<size_t>(category)]);
}

bool ReadQuestion(GameState& state, int32_t question) {
  // Only the records the header counts belong to the bank; bytes past them are never read.
  if (question < 0 || question >= state.totalQuestions || state.setFilePath.empty()) return false;
  std::ifstream in(state.setFilePath, std::ios::binary);
  if (!in) return false;
  in.seekg(bank::QuestionOffset(question));
  std::string record(bank::kQuestionSize, ' ');
  in.read(record.data(), static_cast<std::streamsize>(record.size()));
  if (in.gcount() != static_cast<std::streamsize>(record.size())) return false;
  state.currentQuestion = std::move(record);
  return true;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/question_choice.h"

#include <algorithm>
#include <utility>

#include "state/rules/random_pick.h"

namespace brainspin {

std::string ShuffleAnswerOrder(RandomSource& random, int answers) {
  // The clamp leaves at least one digit, so the draws below always have a positive bound: 0
  // answers gives "0", 12 gives all ten digits.
  std::string order = std::string("0123456789").substr(0, static_cast<size_t>(std::clamp(answers, 1, 10)));
  for (int pass = 0; pass < kShufflePasses; ++pass) {
    for (size_t p = 0; p < order.size(); ++p) {
      const auto r = static_cast<size_t>(RandomBelow(random, static_cast<int>(order.size())));
      // Swapping keeps every digit exactly once, even when r equals p; AskQuestion relies on that
      // to give each answer its own row.
      std::swap(order[p], order[r]);
    }
  }
  return order;
}

bool CategoryCanBeAsked(const GameState& state, int16_t category) {
  if (category < 0 || category >= kCategoryCount) return false;
  if (state.setFilePath.empty() || state.totalQuestions <= 0) return false;
  const CategoryRange range = state.categoryIndex[static_cast<size_t>(category)];
  if (range.count <= 0 || range.first < 0) return false;
  // Added in 64 bits so that a huge first cannot wrap round and pass; first 40 with count 10 needs
  // at least 50 questions.
  const int64_t end = int64_t{range.first} + range.count;
  return end <= state.totalQuestions && end <= static_cast<int64_t>(state.questionUsed.size());
}

std::optional<int32_t> ChooseQuestion(GameState& state, int16_t category, RandomSource& random) {
  if (!CategoryCanBeAsked(state, category)) return std::nullopt;
  const CategoryRange range = state.categoryIndex[static_cast<size_t>(category)];
  const auto first = state.questionUsed.begin() + range.first;
  for (int attempt = 1;; ++attempt) {
    // Draws are random and not counted per question, so this can clear the flags while an unasked
    // question remains.
    if (attempt == kAttemptsBeforeReset + 1) std::fill(first, first + range.count, int16_t{0});
    const auto q = static_cast<size_t>(range.first + RandomBelow(random, range.count));
    if (state.questionUsed[q] == 0) {
      state.questionUsed[q] = 1;
      // An index into the whole bank, not a place within the category.
      return static_cast<int32_t>(q);
    }
  }
}

}  // namespace brainspin

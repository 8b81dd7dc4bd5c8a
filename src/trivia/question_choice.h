// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

constexpr int kShufflePasses = 77;
constexpr int kAttemptsBeforeReset = 499;

// The answer order of a question of up to `answers` answers: "0123" (or "012345" for six)
// shuffled in 77 passes, each pass swapping every position p (1 to `answers`) with a random
// position r (1 to `answers`). Character k (from 1) names the row that shows answer k (A, the right
// one, first). A question of fewer answers takes the digits below its count, in their order.
std::string ShuffleAnswerOrder(RandomSource& random, int answers = 4);

// True when the category's range lies inside both the bank and questionUsed, with at least one
// question: only then can a question of it be asked. The counts come from a file, so they are
// checked rather than trusted.
bool CategoryCanBeAsked(const GameState& state, int16_t category);

// Draws a question of the category that has not been asked since the category was last reset and
// marks it asked. After 499 draws that find asked questions, the category's flags (and no other
// category's) are cleared, so the 500th draw always succeeds. nullopt when the category cannot be
// asked.
std::optional<int32_t> ChooseQuestion(GameState& state, int16_t category, RandomSource& random);

}  // namespace brainspin

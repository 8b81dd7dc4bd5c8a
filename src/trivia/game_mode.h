// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "state/model/game.h"

namespace brainspin {

// Options > Game Mode: entry 0 "Slot Only", entry 1 "Slot and Trivia". Installs the mode's reels
// and pay table and repaints the window. An index outside the menu changes nothing.
void SetGameMode(Game& game, int16_t index);

// Options > Difficulty Level: entry 0 "Hard", entry 1 "Easy". It only decides whether a wrong
// answer uncollects its category. An index outside the menu changes nothing.
void SetDifficulty(Game& game, int16_t index);

// The Difficulty Level submenu can be used only while questions are asked.
bool DifficultyMenuEnabled(const GameState& state);

}  // namespace brainspin

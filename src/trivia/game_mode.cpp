// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/game_mode.h"

#include "state/model/settings.h"

namespace brainspin {

void SetGameMode(Game& game, int16_t index) {
  if (!IsChoice(kGameModeChoices, index)) return;
  game.state.gameMode = kGameModeChoices[static_cast<size_t>(index)].mode;
  game.ports.reels->LoadReels();
  game.ports.display->RepaintMachine();
}

void SetDifficulty(Game& game, int16_t index) {
  if (!IsChoice(kDifficultyChoices, index)) return;
  game.state.difficulty = kDifficultyChoices[static_cast<size_t>(index)].difficulty;
}

bool DifficultyMenuEnabled(const GameState& state) { return state.gameMode == GameMode::SlotAndTrivia; }

}  // namespace brainspin

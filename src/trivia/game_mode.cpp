// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/game_mode.h"

#include "state/model/settings.h"
#include "state/rules/player_settings.h"

namespace brainspin {

// Hands each menu choice to a setter on the game state; only an accepted game mode goes on to the
// ports.
void SetGameMode(Game& game, int16_t index) {
  if (!SetGameModeChoice(game.state, index)) return;
  // Reels load before the repaint, so the machine is drawn with the new mode's reels.
  game.ports.reels->LoadReels();
  game.ports.display->RepaintMachine();
}

void SetDifficulty(Game& game, int16_t index) { SetDifficultyChoice(game.state, index); }

bool DifficultyMenuEnabled(const GameState& state) { return state.gameMode == GameMode::SlotAndTrivia; }

}  // namespace brainspin

#include "trivia/game_mode.h"

namespace brainspin {

void SetGameMode(Game& game, int16_t index) {
  if (index != 0 && index != 1) return;
  game.state.gameMode = index == 0 ? GameMode::SlotOnly : GameMode::SlotAndTrivia;
  game.ports.reels->LoadReels();
  game.ports.display->RepaintMachine();
}

void SetDifficulty(Game& game, int16_t index) {
  if (index != 0 && index != 1) return;
  game.state.difficulty = index == 0 ? Difficulty::Hard : Difficulty::Easy;
}

bool DifficultyMenuEnabled(const GameState& state) { return state.gameMode == GameMode::SlotAndTrivia; }

}  // namespace brainspin

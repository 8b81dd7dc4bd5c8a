// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/model/history_port.h"

namespace brainspin {

// What the statement shows: both columns, the category names (UTF-8) and the machine's exact
// return in each mode, per credit staked, before the bonus pool.
struct Statement {
  PlayFigures thisGame;
  PlayFigures allGames;
  std::array<std::string, kCategoryCount> categories;
  bool slotAndTrivia = false;  // the mode being played
  double slotOnlyReturn = 0;
  double everyAnswerRightReturn = 0;  // Slot and Trivia, every question answered right
  bool allGamesKept = true;           // false with no game set: nothing is kept of all games
};

// The statement from the history and the state, with the machine's return computed over every
// rest-stop combination (as brainspin-odds computes it).
Statement MakeStatement(const PlayFigures& thisGame, const PlayFigures& allGames, const GameState& state);

// One line of the statement's table: its label and the two columns' texts.
struct StatementLine {
  std::string label;
  std::string thisGame;
  std::string allGames;
};
std::vector<StatementLine> StatementLines(const Statement& statement);

}  // namespace brainspin

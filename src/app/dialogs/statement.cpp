// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/statement.h"

#include <QCoreApplication>

#include "app/dialogs/shown_numbers.h"
#include "engine/odds.h"
#include "state/files/game_directory.h"
#include "trivia/bank_format.h"

namespace brainspin {
namespace {

// Gathers the play figures and the machine's computed returns, then lays them out as labelled
// lines with one column for this game and one for all games. MakeStatement takes what it needs
// from the game state, and StatementLines works from the resulting Statement alone. Two flags set
// in the first steer the second: slotAndTrivia orders the two return lines, and allGamesKept
// decides whether the second column holds figures. Numbers become text in the player's locale.
std::string Percent(double fraction) { return ShownPercent(fraction).toStdString(); }
std::string Amount(double value) { return ShownAmount(value).toStdString(); }
std::string Count(int64_t count) { return ShownCount(count).toStdString(); }
// The text arrives in a variable, which Qt's extraction tool can't read, so callers mark their
// literals with QT_TRANSLATE_NOOP in the same "Statement" context.
std::string Label(const char* text) { return QCoreApplication::translate("Statement", text).toStdString(); }

}  // namespace

// The figures are copied, so play that goes on later does not change a finished Statement.
Statement MakeStatement(const PlayFigures& thisGame, const PlayFigures& allGames, const GameState& state) {
  Statement s;
  s.thisGame = thisGame;
  s.allGames = allGames;
  for (int16_t c = 0; c < kCategoryCount; ++c) {
    // A name that is empty once trimmed gets a numbered one, counted from 1: index 2 reads
    // "Category 3".
    s.categories[static_cast<size_t>(c)] = Trim(CategoryName(state, c));
    if (s.categories[static_cast<size_t>(c)].empty())
      s.categories[static_cast<size_t>(c)] =
          QCoreApplication::translate("Statement", "Category %1").arg(c + 1).toStdString();
  }
  s.slotAndTrivia = state.gameMode == GameMode::SlotAndTrivia;
  s.allGamesKept = !state.setFilePath.empty();
  // The machine's odds never change: counted over every rest stop once a run.
  static const double slotOnly = EnumerateOdds(GameMode::SlotOnly).returnPerCredit;
  // Worked out at the first call and reused after it, so these values can't follow anything that
  // changes during a run.
  static const double everyAnswerRight = EnumerateOdds(GameMode::SlotAndTrivia).returnPerCredit;
  s.slotOnlyReturn = slotOnly;
  s.everyAnswerRightReturn = everyAnswerRight;
  return s;
}

std::vector<StatementLine> StatementLines(const Statement& statement) {
  const PlayFigures& a = statement.thisGame;
  const PlayFigures& b = statement.allGames;
  // One formatter serves both columns, so a line can't show its two figures in different forms.
  const auto both = [&](const char* label, auto&& text) { return StatementLine{Label(label), text(a), text(b)}; };
  // The mode being played first, then the other.
  const StatementLine slotOnly{Label(QT_TRANSLATE_NOOP("Statement", "Machine's return, Slot Only")),
                               Percent(statement.slotOnlyReturn), Percent(statement.slotOnlyReturn)};
  // The machine's return does not depend on what was played, so both columns show the same value.
  const StatementLine everyAnswerRight{
      Label(QT_TRANSLATE_NOOP("Statement", "Machine's return, Slot and Trivia, every answer right")),
      Percent(statement.everyAnswerRightReturn), Percent(statement.everyAnswerRightReturn)};
  // The return so far is a share of the stake, so with nothing staked it reads "-" and no division
  // by zero is attempted. A share of 0.8929 reads "89.29 %" in English.
  std::vector<StatementLine> lines = {
      both(QT_TRANSLATE_NOOP("Statement", "Spins"), [](const PlayFigures& f) { return Count(f.spins); }),
      both(QT_TRANSLATE_NOOP("Statement", "Credits staked"), [](const PlayFigures& f) { return Amount(f.staked); }),
      both(QT_TRANSLATE_NOOP("Statement", "Paid out"), [](const PlayFigures& f) { return Amount(f.paid); }),
      both(QT_TRANSLATE_NOOP("Statement", "Net"), [](const PlayFigures& f) { return Amount(f.Net()); }),
      both(QT_TRANSLATE_NOOP("Statement", "Borrowed"), [](const PlayFigures& f) { return Amount(f.borrowed); }),
      // Beside the machine's return, and figured as it is: without the bonus pools.
      both(QT_TRANSLATE_NOOP("Statement", "Return so far, bonus pools aside"),
           [](const PlayFigures& f) { return f.staked > 0 ? Percent(f.ReturnWithoutBonusPools()) : "-"; }),
      statement.slotAndTrivia ? everyAnswerRight : slotOnly,
      statement.slotAndTrivia ? slotOnly : everyAnswerRight,
      both(QT_TRANSLATE_NOOP("Statement", "Largest win"), [](const PlayFigures& f) { return Amount(f.largestWin); }),
      both(QT_TRANSLATE_NOOP("Statement", "Bonus pools won"), [](const PlayFigures& f) { return Count(f.bonusPools); }),
      both(QT_TRANSLATE_NOOP("Statement", "Paid from bonus pools"),
           [](const PlayFigures& f) { return Amount(f.bonusPaid); }),
  };
  // The dashes replace the whole second column, the machine's returns included. The explanation is
  // written after them, or the loop would overwrite it, and it lands on whichever line comes
  // first, here "Spins".
  if (!statement.allGamesKept) {
    for (StatementLine& line : lines) line.allGames = "-";
    //: In the Statement's column of all games, when no game set is loaded.
    lines.front().allGames = Label(QT_TRANSLATE_NOOP("Statement", "not kept without a game set"));
  }
  return lines;
}

}  // namespace brainspin

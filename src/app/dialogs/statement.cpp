#include "app/dialogs/statement.h"

#include <cstdio>

#include "odds.h"
#include "state/cp1252.h"
#include "state/game_directory.h"
#include "trivia/bank_format.h"

namespace brainspin {
namespace {

std::string Amount(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  // Thousands separated by "," as the counters' readers expect.
  std::string digits(text);
  const size_t dot = digits.find('.');
  size_t start = digits[0] == '-' ? 1 : 0;
  for (size_t i = dot; i > start + 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

std::string Percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", fraction * 100);
  return text;
}

}  // namespace

Statement MakeStatement(const PlayFigures& thisGame, const PlayFigures& allGames, const GameState& state) {
  Statement s;
  s.thisGame = thisGame;
  s.allGames = allGames;
  for (int16_t c = 0; c < kCategoryCount; ++c) {
    s.categories[static_cast<size_t>(c)] = Cp1252ToUtf8(Trim(CategoryName(state, c)));
    if (s.categories[static_cast<size_t>(c)].empty())
      s.categories[static_cast<size_t>(c)] = "Category " + std::to_string(c + 1);
  }
  s.slotAndTrivia = state.gameMode == GameMode::SlotAndTrivia;
  s.slotOnlyReturn = EnumerateOdds(GameMode::SlotOnly).returnPerCredit;
  s.everyAnswerRightReturn = EnumerateOdds(GameMode::SlotAndTrivia).returnPerCredit;
  return s;
}

std::vector<StatementLine> StatementLines(const Statement& statement) {
  const PlayFigures& a = statement.thisGame;
  const PlayFigures& b = statement.allGames;
  const auto both = [&](const std::string& label, auto&& text) { return StatementLine{label, text(a), text(b)}; };
  const double machine = statement.slotAndTrivia ? statement.everyAnswerRightReturn : statement.slotOnlyReturn;
  std::vector<StatementLine> lines = {
      both("Spins", [](const PlayFigures& f) { return std::to_string(f.spins); }),
      both("Credits staked", [](const PlayFigures& f) { return Amount(f.staked); }),
      both("Paid out", [](const PlayFigures& f) { return Amount(f.paid); }),
      both("Net", [](const PlayFigures& f) { return Amount(f.Net()); }),
      both("Borrowed", [](const PlayFigures& f) { return Amount(f.borrowed); }),
      both("Return so far", [](const PlayFigures& f) { return f.staked > 0 ? Percent(f.ReturnSoFar()) : "-"; }),
      {statement.slotAndTrivia ? "Machine's return, Slot and Trivia, every answer right"
                               : "Machine's return, Slot Only",
       Percent(machine), Percent(machine)},
      {statement.slotAndTrivia ? "Machine's return, Slot Only"
                               : "Machine's return, Slot and Trivia, every answer right",
       Percent(statement.slotAndTrivia ? statement.slotOnlyReturn : statement.everyAnswerRightReturn),
       Percent(statement.slotAndTrivia ? statement.slotOnlyReturn : statement.everyAnswerRightReturn)},
      both("Largest win", [](const PlayFigures& f) { return Amount(f.largestWin); }),
      both("Bonus pools won", [](const PlayFigures& f) { return std::to_string(f.bonusPools); }),
  };
  return lines;
}

}  // namespace brainspin

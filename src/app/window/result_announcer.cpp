// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/result_announcer.h"

#include <QStringList>

#include "app/dialogs/shown_numbers.h"
#include "engine/pay_line.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "trivia/bank_format.h"

namespace brainspin {

QString SymbolName(const GameState& state, int16_t symbol) {
  if (symbol == 0) return QStringLiteral("Wild");
  if (!state.setFilePath.empty() && symbol >= 1 && symbol <= kCategoryCount) {
    const std::string name = Trim(CategoryName(state, static_cast<int16_t>(symbol - 1)));
    if (!name.empty()) return QString::fromStdString(Cp1252ToUtf8(name));
  }
  return QStringLiteral("Symbol %1").arg(symbol);
}

QString PayLineWords(const GameState& state) {
  QStringList words;
  for (const int16_t symbol : ReadPayLine(state)) words << SymbolName(state, symbol);
  return words.join(QStringLiteral(", "));
}

QString CollectionWords(const GameState& state) {
  QStringList collected;
  for (int16_t symbol = 1; symbol <= kCategoryCount; ++symbol) {
    if (state.collected[static_cast<size_t>(symbol)] == 1) collected << SymbolName(state, symbol);
  }
  const auto left = kCategoryCount - collected.size();
  return QStringLiteral("Collected: %1; %L2 to go")
      .arg(collected.isEmpty() ? QStringLiteral("none") : collected.join(QStringLiteral(", ")))
      .arg(left);
}

QString CreditsWords(const GameState& state) {
  return QStringLiteral("Credits ") + ShownAmount(static_cast<double>(state.credits));
}

void ResultAnnouncer::SpinJudged(SpinVerdict verdict, double amount) {
  QString result;
  switch (verdict) {
    case SpinVerdict::NoWin:
      result = QStringLiteral("no win");
      break;
    case SpinVerdict::Paid:
      result = QStringLiteral("%1 credits won. %2").arg(SpokenAmount(amount), CreditsWords(state_));
      break;
    case SpinVerdict::Question:
      result = QStringLiteral("a question for %1 credits").arg(SpokenAmount(amount));
      break;
  }
  say_(PayLineWords(state_) + QStringLiteral(": ") + result);
}

void ResultAnnouncer::BonusPaid(double amount) {
  say_(QStringLiteral("Bonus pool won: %1 credits. %2").arg(SpokenAmount(amount), CreditsWords(state_)));
}

void ResultAnnouncer::AnswerJudged(bool right, double amount) {
  const QString verdict =
      right ? QStringLiteral("Right. You won %1 credits. %2") : QStringLiteral("Wrong. You didn't win %1 credits. %2");
  say_(verdict.arg(SpokenAmount(amount), CreditsWords(state_)));
}

}  // namespace brainspin

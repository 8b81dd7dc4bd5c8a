// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/result_announcer.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "app/dialogs/shown_numbers.h"
#include "engine/pay_line.h"
#include "state/files/game_directory.h"
#include "trivia/bank_format.h"

namespace brainspin {

namespace {

QString Said(const char* text) { return QCoreApplication::translate("Announcements", text); }

}  // namespace

QString SymbolName(const GameState& state, int16_t symbol) {
  //: The symbol that stands for any other, as a screen reader names it.
  if (symbol == 0) return QCoreApplication::translate("Announcements", "Wild");
  if (!state.setFilePath.empty() && symbol >= 1 && symbol <= kCategoryCount) {
    const std::string name = Trim(CategoryName(state, static_cast<int16_t>(symbol - 1)));
    if (!name.empty()) return QString::fromStdString(name);
  }
  return QCoreApplication::translate("Announcements", "Symbol %1").arg(symbol);
}

QString PayLineWords(const GameState& state) {
  QStringList words;
  for (const int16_t symbol : ReadPayLine(state)) words << SymbolName(state, symbol);
  //: Between the names of the three symbols on the pay line, "History, Wild, History".
  return words.join(QCoreApplication::translate("Announcements", ", "));
}

QString CollectionWords(const GameState& state) {
  QStringList collected;
  for (int16_t symbol = 1; symbol <= kCategoryCount; ++symbol) {
    if (state.collected[static_cast<size_t>(symbol)] == 1) collected << SymbolName(state, symbol);
  }
  const auto left = static_cast<int>(kCategoryCount - collected.size());
  //: %1 names the symbols collected for the bonus pool ("none" for none); %Ln are still to collect.
  return QCoreApplication::translate("Announcements", "Collected: %1; %Ln to go", nullptr, left)
      .arg(collected.isEmpty() ? QCoreApplication::translate("Announcements", "none")
                               : collected.join(QCoreApplication::translate("Announcements", ", ")));
}

QString CreditsWords(const GameState& state) {
  return QCoreApplication::translate("Announcements", "Credits %1")
      .arg(ShownAmount(static_cast<double>(state.credits)));
}

QString ReadoutWords(const QString& name, const QString& value) {
  //: A readout of the machine for a screen reader: its name, then what it shows ("Credits: 500.00").
  return Said(QT_TRANSLATE_NOOP("Announcements", "%1: %2")).arg(name, value);
}

QString FiguresWords(const GameState& state) {
  const auto amount = [](float value) { return ShownAmount(static_cast<double>(value)); };
  //: The figures key: credits, wager and bonus pool as the counters show them, the spins so far,
  //: then the collection ("Collected: History; 5 to go").
  return Said(QT_TRANSLATE_NOOP("Announcements", "Credits %1, wager %2, bonus pool %3, spins %4. %5"))
      .arg(amount(state.credits), amount(state.wager), amount(state.bonusPool),
           ShownCount(std::max(state.spinCount, 0)), CollectionWords(state));
}

void ResultAnnouncer::SpinJudged(SpinVerdict verdict, double amount) {
  QString result;
  switch (verdict) {
    case SpinVerdict::NoWin:
      result = Said(QT_TRANSLATE_NOOP("Announcements", "no win"));
      break;
    case SpinVerdict::Paid:
      //: %1 is the amount won, %2 the balance ("Credits 512.50").
      result = Said(QT_TRANSLATE_NOOP("Announcements", "%1 credits won. %2"))
                   .arg(SpokenAmount(amount), CreditsWords(state_));
      break;
    case SpinVerdict::Question:
      //: %1 is the question's category, %2 the credits it is for.
      result = Said(QT_TRANSLATE_NOOP("Announcements", "a question on %1 for %2 credits"))
                   .arg(SymbolName(state_, state_.winRow), SpokenAmount(amount));
      break;
  }
  //: What a spin shows and what it does: %1 the symbols on the pay line, %2 the result.
  say_(QCoreApplication::translate("Announcements", "%1: %2").arg(PayLineWords(state_), result));
}

void ResultAnnouncer::BonusPaid(double amount) {
  say_(Said(QT_TRANSLATE_NOOP("Announcements", "Bonus pool won: %1 credits. %2"))
           .arg(SpokenAmount(amount), CreditsWords(state_)));
}

void ResultAnnouncer::AnswerJudged(bool right, double amount) {
  const QString verdict = right ? Said(QT_TRANSLATE_NOOP("Announcements", "Right. You won %1 credits. %2"))
                                : Said(QT_TRANSLATE_NOOP("Announcements", "Wrong. You didn't win %1 credits. %2"));
  say_(verdict.arg(SpokenAmount(amount), CreditsWords(state_)));
}

void ResultAnnouncer::Borrowed(double amount) {
  //: %1 is the amount borrowed, %2 the balance ("Credits 552.00").
  say_(Said(QT_TRANSLATE_NOOP("Announcements", "Borrowed %1 credits. %2"))
           .arg(SpokenAmount(amount), CreditsWords(state_)));
}

void ResultAnnouncer::GameLoaded() {
  //: %1 is the loaded game's figures, as the figures key says them.
  say_(Said(QT_TRANSLATE_NOOP("Announcements", "Game loaded. %1")).arg(FiguresWords(state_)));
}

}  // namespace brainspin

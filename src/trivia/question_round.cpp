// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/question_round.h"

#include "state/files/game_directory.h"
#include "state/model/announce_port.h"
#include "state/model/history_port.h"
#include "state/rules/machine_rules.h"
#include "state/rules/money.h"
#include "state/rules/money_rules.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"
#include "trivia/credit_format.h"
#include "trivia/question_choice.h"

namespace brainspin {
namespace {

// The held win as the captions show it: the multiplier times the stake taken at the spin.
std::string HeldWin(const GameState& s) {
  return FormatCredits(static_cast<double>(s.winMultiplier) * static_cast<double>(s.lastWager));
}

}  // namespace

bool QuestionRound::AskQuestion(int16_t category) {
  GameState& s = game_.state;
  if (stage_ != RoundStage::Closed || !CategoryCanBeAsked(s, category)) return false;
  RandomSource& random = *game_.ports.random;
  random.Reseed();
  // Shuffled before the question is known, for as many answers as the bank's questions may have.
  const bool classic = LoadedBankKind(s) == BankKind::Classic;
  answerOrder_ = ShuffleAnswerOrder(random, classic ? kClassicAnswerRows : kAnswerRows);
  const auto question = ChooseQuestion(s, category, random);
  if (!question) return false;
  const bank::QuestionRecord asked = ReadQuestion(s, *question) ? CurrentQuestion(s) : bank::QuestionRecord{};
  if (asked.answers.empty()) {
    // Not shown, so not asked: the question stays available for a later win.
    s.questionUsed[static_cast<size_t>(*question)] = 0;
    return false;
  }

  QuestionPanelView view;
  view.answerColor.fill(kAnswerPlain);
  view.buttonShown.fill(true);
  view.buttonEnabled.fill(true);
  view.okShown = false;
  view.background = kPanelAsking;
  //: The question panel's caption while the question waits; %1 is the win it holds, "1,250".
  view.caption = Fill(Tr("QuestionPanel", "For %1 credits..."), {HeldWin(s)});
  view.question = asked.question;
  const size_t answers = bank::IsTrueFalse(asked) ? 2 : asked.answers.size();
  view.rows = static_cast<int16_t>(classic ? kClassicAnswerRows : answers);
  for (size_t row = answers; row < kAnswerRows; ++row) view.buttonShown[row] = false;
  if (bank::IsTrueFalse(asked)) {
    view.answers[0] = "True";
    view.answers[1] = "False";
    view.trueFalse = true;
  } else {
    // The order's digits of the rows this question has, in their shuffled order.
    std::erase_if(answerOrder_, [answers](char digit) { return static_cast<size_t>(digit - '0') >= answers; });
    for (size_t k = 0; k < answers; ++k) view.answers[static_cast<size_t>(answerOrder_[k] - '0')] = asked.answers[k];
  }
  view.message = Trim(CategoryName(s, category));
  view.shown = true;
  view_ = std::move(view);
  stage_ = RoundStage::Asking;
  // Said before the panel takes the focus, whose question is read next.
  game_.ports.announce->SpinJudged(SpinVerdict::Question, WinAmount(s));
  panel_.ShowPanel(view_);
  category_ = category;
  game_.ports.history->QuestionShown(category, *question);
  return true;
}

void QuestionRound::AnswerQuestion(int16_t index) {
  if (stage_ != RoundStage::Asking || index < 0 || index >= kAnswerRows) return;
  const auto row = static_cast<size_t>(index);
  if (!view_.buttonShown[row] || !view_.buttonEnabled[row]) return;
  view_.buttonEnabled.fill(false);
  stage_ = RoundStage::Judged;
  const bank::QuestionRecord asked = CurrentQuestion(game_.state);
  const std::string answerA = asked.answers.empty() ? std::string{} : Trim(asked.answers.front());
  view_.answerColor[row] = kAnswerChosen;
  Judge(Trim(view_.answers[row]) == answerA);
}

void QuestionRound::Judge(bool right) {
  GameState& s = game_.state;
  const bool categoryRow = s.winRow >= 1 && s.winRow <= kCategoryCount;
  if (!right && s.difficulty == Difficulty::Hard && categoryRow) s.collected[static_cast<size_t>(s.winRow)] = 0;
  view_.background = right ? kPanelRight : kPanelWrong;
  view_.caption =
      Fill(right ? Tr("QuestionPanel", "You won %1 credits!") : Tr("QuestionPanel", "You didn't win %1 credits!"),
           {HeldWin(s)});
  view_.okShown = true;
  panel_.ShowPanel(view_);
  panel_.RepaintPanelNow();
  HistoryPort* history = game_.ports.history;
  AnnouncePort* announce = game_.ports.announce;
  history->QuestionAnswered(category_, right);
  const double held = WinAmount(s);
  // The money is settled before the sound plays, so that the verdict is told as the panel shows
  // it; the counters show the balance once the panel closes.
  if (!right) {
    s.wager = 0;
    announce->AnswerJudged(false, held);
    game_.ports.sounds->PlayLosingSound();
    history->SpinSettled();
    return;
  }
  PayWin(s);
  if (categoryRow) s.collected[static_cast<size_t>(s.winRow)] = 1;
  announce->AnswerJudged(true, held);
  game_.ports.sounds->PlayRowSound(7);
  if (AllCollected(s)) {
    game_.ports.display->DrawCollection();
    FlashLamp();
    PayCollectedBonus(game_);
  }
  history->SpinSettled();
}

void QuestionRound::CloseQuestionPanel() {
  if (stage_ != RoundStage::Judged) return;
  SetIdle(game_, kMachineIdle);
  view_.shown = false;
  stage_ = RoundStage::Closed;
  panel_.ShowPanel(view_);
}

// Qualified because the member of the same name hides the free function.
void QuestionRound::FlashLamp() { brainspin::FlashLamp(game_, lamp_); }

}  // namespace brainspin

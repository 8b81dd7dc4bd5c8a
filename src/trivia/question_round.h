// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/model/game.h"
#include "trivia/lamp_flash.h"

namespace brainspin {

// The answer rows of the panel: a classic bank's question has four (a true/false one uses the
// first two), a Unicode bank's question two to six.
constexpr int kAnswerRows = 6;
constexpr int kClassicAnswerRows = 4;

// Palette colours of the question panel.
constexpr int16_t kPanelAsking = 3;    // teal
constexpr int16_t kPanelRight = 9;     // blue
constexpr int16_t kPanelWrong = 12;    // red
constexpr int16_t kAnswerPlain = 15;   // white
constexpr int16_t kAnswerChosen = 14;  // yellow

// Everything the question panel Frame1 shows. Texts are UTF-8, unchanged from the bank (a classic
// field's trailing spaces included); the panel shows them as plain text.
struct QuestionPanelView {
  bool shown = false;                              // Frame1
  std::string caption;                             // Frame1's caption, the game's own words in UTF-8
  int16_t background = kPanelAsking;               // palette index
  std::string question;                            // labQuestion
  int16_t rows = kClassicAnswerRows;               // the answer rows the question lays out
  std::array<std::string, kAnswerRows> answers{};  // labAnswer(i), as the bank writes them
  bool trueFalse = false;  // answers 0 and 1 are "True" and "False", shown in the player's language
  std::array<int16_t, kAnswerRows> answerColor{};  // palette index of labAnswer(i)
  std::array<bool, kAnswerRows> buttonShown{};     // AnswerButton(i)
  std::array<bool, kAnswerRows> buttonEnabled{};   // AnswerButton(i)
  bool okShown = false;                            // Command2
  std::string message;                             // labMessage: the category's name
};

// The question panel on the main window.
class QuestionPanelPort {
 public:
  virtual ~QuestionPanelPort() = default;
  // Makes every control of the panel show `view`; may wait for the next repaint to draw.
  virtual void ShowPanel(const QuestionPanelView& view) = 0;
  // Draws the panel now: the sound that follows holds the thread until it ends.
  virtual void RepaintPanelNow() = 0;
};

enum class RoundStage { Closed, Asking, Judged };

// The trivia round that holds a win in Slot and Trivia mode: closed, asking (answer buttons
// live), judged (OK shown). The machine stays locked from the spin until OK closes the panel.
class QuestionRound final : public RoundPort {
 public:
  QuestionRound(Game& game, QuestionPanelPort& panel, LampPort& lamp) : game_(game), panel_(panel), lamp_(lamp) {}

  // Asks a question of the category (0 to 5). False, with nothing opened, when the category has no
  // question to ask or its question cannot be read: the spin then pays the win at once.
  bool AskQuestion(int16_t category) override;
  // The click on answer button AnswerButton(index). Only the first answer of a round is taken.
  void AnswerQuestion(int16_t index);
  // The click on OK (Command2): unlocks the machine and hides the panel.
  void CloseQuestionPanel();
  void FlashLamp() override;

  RoundStage stage() const { return stage_; }
  const std::string& answerOrder() const { return answerOrder_; }
  const QuestionPanelView& view() const { return view_; }

 private:
  void Judge(bool right);

  Game& game_;
  QuestionPanelPort& panel_;
  LampPort& lamp_;
  RoundStage stage_ = RoundStage::Closed;
  std::string answerOrder_ = "0123";
  int16_t category_ = 0;  // of the question on the panel
  QuestionPanelView view_;
};

}  // namespace brainspin

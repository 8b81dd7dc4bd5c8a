// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/question_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/spin_cycle.h"
#include "round_fakes.h"
#include "state/files/fixed_field.h"
#include "support/bank_bytes.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::testing {
namespace {

using Log = std::vector<std::string>;
using Bank = std::array<std::vector<TestQuestion>, kCategoryCount>;

const TestQuestion kPlanet{"Which planet is called the red one?", "Mars", "Venus", "Jupiter", "Saturn"};
const TestQuestion kSun{"The sun is a star.", "True", "", "T/F", ""};
const TestQuestion kMoon{"The moon is a planet.", "False", "", "  T/F ", ""};

Bank DefaultBank() {
  Bank bank;
  bank[0] = {kPlanet};
  bank[1] = {kSun};
  bank[2] = {{"Only question of its category?", "Yes", "No", "Maybe", "Never"}};
  bank[3] = {{"First of two?", "1", "2", "3", "4"}, {"Second of two?", "5", "6", "7", "8"}};
  // Category 5 (index 4) has no questions.
  bank[5] = {{"Salt & pepper?", "Tom & Jerry", "A && B", "<b>bold</b>", "x"}};
  return bank;
}

// A spin won on row winRow (category winRow - 1) with a stake of 10 and a multiplier of 5: the
// stake is out of the credits and the machine is locked, as the spin cycle leaves it.
class RoundTest : public ::testing::Test {
 protected:
  explicit RoundTest(const Bank& bank = DefaultBank()) : bank_(bank) {
    bank_.Load(t.s);
    t.s.credits = 490;
    t.s.wager = 10;
    t.s.lastWager = 10;
    t.s.winMultiplier = 5;
    t.s.winRow = 1;
    t.s.spinReady = 0;
  }
  bool Ask(int16_t category) {
    t.s.winRow = static_cast<int16_t>(category + 1);
    return round.AskQuestion(category);
  }
  // The row that shows answer k (0 for A) of the question asked.
  size_t RowOf(size_t k) const { return static_cast<size_t>(round.answerOrder()[k] - '0'); }
  Log LogFrom(size_t start) const {
    return Log(t.recorder.log.begin() + static_cast<long>(start), t.recorder.log.end());
  }

  TestGame t{GameMode::SlotAndTrivia};
  TestBank bank_;
  FakePanel panel{t.recorder};
  FakeLamp lamp{t.recorder, t.clock};
  QuestionRound round{t.game, panel, lamp};
};

// Each random script gives some order; whatever it is, the four answers show once each, answer k
// on the row named by digit k of answerOrder, with the panel dressed for asking.
TEST_F(RoundTest, FourAnswerQuestionShowsEveryAnswerOnce) {
  const std::vector<std::vector<double>> scripts = {{0.0}, {0.3}, {0.5}, {0.999}, {0.1, 0.9, 0.4, 0.6, 0.2}};
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.front());
    t.random = ScriptedRandom(script);
    t.s.questionUsed.assign(t.s.questionUsed.size(), 0);
    ASSERT_TRUE(Ask(0));
    EXPECT_EQ(t.random.reseeds, 1);
    EXPECT_EQ(t.random.draws, 77 * 4 + 1);  // the shuffle, then one draw finds the question
    const QuestionPanelView& v = panel.view;
    std::string order = round.answerOrder();
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, "0123");
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(v.answers[RowOf(k)], ReadField(t.s.currentQuestion, bank::kAnswers[k]));
    }
    EXPECT_EQ(v.answers[RowOf(0)], "Mars" + std::string(26, ' '));  // the field, trailing spaces kept
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.caption, "For 50 credits...");
    EXPECT_EQ(v.question, ReadField(t.s.currentQuestion, bank::kQuestion));
    EXPECT_EQ(v.question.size(), 72u);
    EXPECT_EQ(v.message, "Category 1");
    EXPECT_EQ(v.background, 3);
    EXPECT_EQ(v.rows, 4);
    EXPECT_EQ(v.answerColor, (std::array<int16_t, kAnswerRows>{15, 15, 15, 15, 15, 15}));
    EXPECT_EQ(v.buttonShown, (std::array<bool, kAnswerRows>{true, true, true, true, false, false}));
    EXPECT_EQ(v.buttonEnabled, (std::array<bool, kAnswerRows>{true, true, true, true, true, true}));
    EXPECT_FALSE(v.okShown);
    EXPECT_EQ(round.stage(), RoundStage::Asking);
    // Judge and close, so the next script starts a fresh round.
    round.AnswerQuestion(static_cast<int16_t>(RowOf(0)));
    round.CloseQuestionPanel();
  }
}

// A true/false question (answer C trimmed "T/F") shows two rows, True and False; the row whose
// text equals answer A wins.
TEST(TrueFalse, ShowsTwoRowsAndJudgesByText) {
  struct Case {
    TestQuestion question;
    int16_t row;
    bool right;
  };
  const Case cases[] = {{kSun, 0, true}, {kSun, 1, false}, {kMoon, 1, true}, {kMoon, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question.question + " row " + std::to_string(c.row));
    Bank one;
    one[0] = {c.question};
    TestGame t(GameMode::SlotAndTrivia);
    TestBank bank(one);
    bank.Load(t.s);
    FakePanel panel(t.recorder);
    FakeLamp lamp(t.recorder, t.clock);
    QuestionRound round(t.game, panel, lamp);
    t.s.credits = 490;
    t.s.wager = t.s.lastWager = 10;
    t.s.winMultiplier = 5;
    t.s.winRow = 1;
    ASSERT_TRUE(round.AskQuestion(0));
    EXPECT_EQ(panel.view.answers, (std::array<std::string, kAnswerRows>{"True", "False", "", "", "", ""}));
    EXPECT_EQ(panel.view.buttonShown, (std::array<bool, kAnswerRows>{true, true, false, false, false, false}));
    round.AnswerQuestion(c.row);
    EXPECT_EQ(t.s.credits, c.right ? 540 : 490);
  }
}

// With a stake of 10 and a multiplier of 5: a right answer pays 50, a wrong one nothing; both
// clear the wager, colour the chosen row yellow, show OK and play their sound after a repaint.
// A right answer collects the category's symbol, the last category's as well as the first's; Hard
// uncollects it on a wrong answer, Easy keeps it.
TEST_F(RoundTest, RightAndWrongAnswers) {
  struct Case {
    int16_t category;
    bool right;
    Difficulty difficulty;
    int16_t collectedBefore;
    float credits;
    int16_t collectedAfter;
    const char* caption;
    int16_t background;
    const char* sound;
  };
  const Case cases[] = {
      {0, true, Difficulty::Hard, 0, 540, 1, "You won 50 credits!", 9, "sound row 7"},
      {0, true, Difficulty::Easy, 0, 540, 1, "You won 50 credits!", 9, "sound row 7"},
      {0, false, Difficulty::Hard, 1, 490, 0, "You didn't win 50 credits!", 12, "sound losing"},
      {0, false, Difficulty::Easy, 1, 490, 1, "You didn't win 50 credits!", 12, "sound losing"},
      {5, true, Difficulty::Hard, 0, 540, 1, "You won 50 credits!", 9, "sound row 7"},
      {5, false, Difficulty::Hard, 1, 490, 0, "You didn't win 50 credits!", 12, "sound losing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + std::string(c.difficulty == Difficulty::Hard ? " hard" : " easy") + " category " +
                 std::to_string(c.category));
    const auto symbol = static_cast<size_t>(c.category + 1);
    t.s.questionUsed.assign(t.s.questionUsed.size(), 0);
    t.s.credits = 490;
    t.s.wager = 10;
    t.s.spinReady = 0;
    t.s.difficulty = c.difficulty;
    t.s.collected[symbol] = c.collectedBefore;
    ASSERT_TRUE(Ask(c.category));
    const size_t row = c.right ? RowOf(0) : RowOf(2);
    const size_t start = t.recorder.log.size();
    round.AnswerQuestion(static_cast<int16_t>(row));
    EXPECT_EQ(LogFrom(start), (Log{"panel show", "panel repaint", c.sound}));
    EXPECT_EQ(t.s.credits, c.credits);
    EXPECT_EQ(t.s.wager, 0);
    EXPECT_EQ(t.s.collected[symbol], c.collectedAfter);
    const QuestionPanelView& v = panel.view;
    EXPECT_EQ(v.caption, c.caption);
    EXPECT_EQ(v.background, c.background);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(v.answerColor[i], i == row ? 14 : 15);
    EXPECT_EQ(v.buttonEnabled, (std::array<bool, kAnswerRows>{}));
    EXPECT_TRUE(v.okShown);
    EXPECT_EQ(round.stage(), RoundStage::Judged);
    // Locked until OK.
    EXPECT_EQ(t.s.spinReady, 0);
    round.CloseQuestionPanel();
    EXPECT_EQ(t.s.spinReady, 1);
    EXPECT_EQ(t.recorder.log.back(), "panel hide");
    EXPECT_EQ(t.recorder.log[t.recorder.log.size() - 2], "menus on");
    EXPECT_FALSE(panel.view.shown);
  }
}

// Only the first answer counts; hidden rows, stray indexes and OK before an answer do nothing.
TEST_F(RoundTest, OnlyOneAnswerIsTaken) {
  ASSERT_TRUE(Ask(1));  // true/false: rows 2 and 3 are hidden
  const size_t start = t.recorder.log.size();
  round.AnswerQuestion(2);
  round.AnswerQuestion(3);
  round.AnswerQuestion(-1);
  round.AnswerQuestion(4);
  round.CloseQuestionPanel();
  EXPECT_EQ(t.recorder.log.size(), start);
  EXPECT_EQ(t.s.spinReady, 0);
  round.AnswerQuestion(1);  // "False": wrong
  round.AnswerQuestion(0);  // "True" would have been right
  EXPECT_EQ(t.s.credits, 490);
  EXPECT_EQ(t.recorder.Only("sound").size(), 1u);
  EXPECT_EQ(panel.view.answerColor[0], 15);
}

// The sixth category right while five are collected: the win is paid, the collection drawn, the
// lamp flashed, then the bonus pool paid; the pool starts again at 100 and the six are cleared.
TEST_F(RoundTest, SixthCategoryPaysTheBonus) {
  t.s.bonusPool = 250;
  for (size_t i = 2; i <= 6; ++i) t.s.collected[i] = 1;
  ASSERT_TRUE(Ask(0));
  std::vector<float> creditsDuringFlash;
  t.clock.onWait = [&] { creditsDuringFlash.push_back(t.s.credits); };
  const size_t start = t.recorder.log.size();
  round.AnswerQuestion(static_cast<int16_t>(RowOf(0)));
  const Log log = LogFrom(start);
  const auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  EXPECT_LT(at("sound row 7"), at("collection"));
  EXPECT_LT(at("collection"), at("sound lamp"));
  EXPECT_EQ(log.back(), "lamp 0");
  ASSERT_FALSE(creditsDuringFlash.empty());
  EXPECT_EQ(creditsDuringFlash.front(), 540);  // the win is in, the bonus not yet
  EXPECT_EQ(t.s.credits, 790);
  EXPECT_EQ(t.s.bonusPool, 100);
  EXPECT_EQ(t.s.collected, (std::array<int16_t, 7>{}));
}

// A category's questions are not repeated until all are used; then 499 draws fail and the 500th
// comes after the category's flags (only its own) are cleared.
TEST_F(RoundTest, UsedQuestionsResetAfter499Failures) {
  struct Case {
    int16_t category;
    double u;
  };
  for (const Case c : {Case{2, 0.5}, Case{3, 0.0}, Case{3, 0.99}}) {
    SCOPED_TRACE(c.category);
    t.random = ScriptedRandom(c.u);
    const CategoryRange range = t.s.categoryIndex[static_cast<size_t>(c.category)];
    std::vector<int16_t> used(t.s.questionUsed.size(), 1);  // every question of the set asked
    t.s.questionUsed = used;
    ASSERT_TRUE(Ask(c.category));
    EXPECT_EQ(t.random.draws, 77 * 4 + 500);
    const auto taken = static_cast<size_t>(range.first + static_cast<int>(c.u * range.count));
    for (size_t q = 0; q < used.size(); ++q) {
      const bool own = q >= static_cast<size_t>(range.first) && q < static_cast<size_t>(range.first + range.count);
      EXPECT_EQ(t.s.questionUsed[q], !own || q == taken ? 1 : 0) << q;
    }
    round.AnswerQuestion(static_cast<int16_t>(RowOf(0)));
    round.CloseQuestionPanel();
  }
}

// A category with one question asks it again at its next win.
TEST_F(RoundTest, OneQuestionCategoryAsksItAgain) {
  ASSERT_TRUE(Ask(2));
  const std::string first = t.s.currentQuestion;
  round.AnswerQuestion(static_cast<int16_t>(RowOf(0)));
  round.CloseQuestionPanel();
  const int draws = t.random.draws;
  ASSERT_TRUE(Ask(2));
  EXPECT_EQ(t.random.draws - draws, 77 * 4 + 500);
  EXPECT_EQ(t.s.currentQuestion, first);
}

// No question to ask: AskQuestion says so and opens nothing, whatever the tables claim, and
// nothing outside questionUsed or the bank is touched.
TEST_F(RoundTest, NothingToAskOpensNothing) {
  struct Case {
    const char* name;
    std::function<void(GameState&)> spoil;
    int16_t category;
  };
  const Case cases[] = {
      {"empty category", [](GameState&) {}, 4},
      {"no set", [](GameState& s) { s = GameState{}; }, 0},
      {"no file path", [](GameState& s) { s.setFilePath.clear(); }, 0},
      {"no questions", [](GameState& s) { s.totalQuestions = 0; }, 0},
      {"count past the flags", [](GameState& s) { s.categoryIndex[0].count = 50; }, 0},
      {"first past the flags", [](GameState& s) { s.categoryIndex[0].first = 30000; }, 0},
      {"negative first", [](GameState& s) { s.categoryIndex[0].first = -1; }, 0},
      {"negative count", [](GameState& s) { s.categoryIndex[0].count = -3; }, 0},
      {"flags too short", [](GameState& s) { s.questionUsed.resize(2); }, 3},
      {"category 6", [](GameState&) {}, 6},
      {"category -1", [](GameState&) {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bank_.Load(t.s);
    c.spoil(t.s);
    const std::vector<int16_t> before = t.s.questionUsed;
    const int shows = panel.shows;
    EXPECT_FALSE(round.AskQuestion(c.category));
    EXPECT_EQ(panel.shows, shows);
    EXPECT_EQ(round.stage(), RoundStage::Closed);
    EXPECT_EQ(t.s.questionUsed, before);
  }
}

// A bank whose records end early: the question cannot be read, so none is opened and the flag
// stays clear for a later try.
TEST_F(RoundTest, UnreadableQuestionOpensNothing) {
  std::filesystem::resize_file(t.s.setFilePath, bank::kHeaderSize + bank::kQuestionSize);  // only question 0 left
  EXPECT_FALSE(Ask(3));
  EXPECT_EQ(panel.shows, 0);
  EXPECT_EQ(t.s.questionUsed, std::vector<int16_t>(t.s.questionUsed.size(), 0));
  EXPECT_TRUE(Ask(0));
}

// Through a whole spin: the win waits for the answer with the machine locked, the right answer pays
// it and OK unlocks; a category without questions is paid at once.
TEST_F(RoundTest, WholeSpinWaitsForTheAnswer) {
  t.game.ports.round = &round;
  t.s.credits = 500;
  t.s.wager = 0;
  t.s.spinReady = 1;
  t.RestOn(0, 0, 6);  // wild, wild, symbol 3: category 2, four times the stake
  Spin(t.game);
  ASSERT_EQ(round.stage(), RoundStage::Asking);
  EXPECT_EQ(panel.view.caption, "For 40 credits...");
  EXPECT_EQ(t.s.spinReady, 0);
  EXPECT_EQ(t.s.credits, 490);
  round.AnswerQuestion(static_cast<int16_t>(RowOf(0)));
  EXPECT_EQ(t.s.credits, 530);
  EXPECT_EQ(t.s.spinReady, 0);
  round.CloseQuestionPanel();
  EXPECT_EQ(t.s.spinReady, 1);

  t.s.categoryIndex[2].count = 0;
  Spin(t.game);
  EXPECT_EQ(round.stage(), RoundStage::Closed);
  EXPECT_EQ(t.s.credits, 560);
  EXPECT_EQ(t.s.spinReady, 1);
}

// A Unicode bank's question of two to six answers shows each answer once, on the first rows, and
// hides the others; its order is shuffled over six places before the question is drawn (77 x 6
// draws) and keeps the digits of its own rows; the row of the right answer wins, any other loses.
TEST(UnicodeRound, TwoToSixAnswersOnTheirOwnRows) {
  const std::vector<std::vector<std::string>> questions = {
      {"Right", "Wrong"}, {"Right", "Two", "Three"}, {"Right", "2", "3", "4", "5"}, {"Right", "2", "3", "4", "5", "6"}};
  for (const auto& answers : questions) {
    for (const bool right : {true, false}) {
      SCOPED_TRACE(std::to_string(answers.size()) + (right ? " answers, right" : " answers, wrong"));
      bank::BankContent content;
      content.questions[0].push_back({' ', "Kt\xC3\xB3ra odpowied\xC5\xBA?", answers});
      TestGame t(GameMode::SlotAndTrivia);
      TempDir dir;
      LoadUnicodeBank(t.s, dir.Write("UNICODE.QBU", bank::EncodeUnicodeBank(content)));
      t.random = ScriptedRandom({0.7, 0.2, 0.9, 0.4});
      FakePanel panel(t.recorder);
      FakeLamp lamp(t.recorder, t.clock);
      QuestionRound round(t.game, panel, lamp);
      t.s.credits = 490;
      t.s.wager = t.s.lastWager = 10;
      t.s.winMultiplier = 5;
      t.s.winRow = 1;
      ASSERT_TRUE(round.AskQuestion(0));
      EXPECT_EQ(t.random.draws, 77 * 6 + 1);
      const QuestionPanelView& v = panel.view;
      EXPECT_EQ(v.question, "Kt\xC3\xB3ra odpowied\xC5\xBA?");
      EXPECT_EQ(v.rows, static_cast<int16_t>(answers.size()));
      std::string order = round.answerOrder();
      ASSERT_EQ(order.size(), answers.size());
      for (size_t k = 0; k < answers.size(); ++k) {
        EXPECT_EQ(v.answers[static_cast<size_t>(order[k] - '0')], answers[k]);
      }
      std::sort(order.begin(), order.end());
      EXPECT_EQ(order, std::string("012345").substr(0, answers.size()));
      for (size_t row = 0; row < kAnswerRows; ++row) {
        EXPECT_EQ(v.buttonShown[row], row < answers.size()) << row;
        if (row >= answers.size()) {
          EXPECT_EQ(v.answers[row], "") << row;
        }
      }
      const auto rightRow = static_cast<int16_t>(round.answerOrder()[0] - '0');
      round.AnswerQuestion(right ? rightRow : static_cast<int16_t>((rightRow + 1) % static_cast<int>(answers.size())));
      EXPECT_EQ(t.s.credits, right ? 540 : 490);
      round.AnswerQuestion(static_cast<int16_t>(answers.size()));  // a hidden row, and already judged
      EXPECT_EQ(round.stage(), RoundStage::Judged);
    }
  }
}

// A Unicode bank's true/false question is asked as a classic one is: two rows, True and False.
TEST(UnicodeRound, TrueFalseShowsTwoRows) {
  bank::BankContent content;
  content.questions[0].push_back(
      {' ',
       "\xCE\x97 \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xCE\xB5\xCE\xAF\xCE\xBD\xCE\xB1\xCE\xB9 "
       "\xCF\x80\xCF\x81\xCF\x89\xCF\x84\xCE\xB5\xCF\x8D\xCE\xBF\xCF\x85\xCF\x83\xCE\xB1.",
       {"False"}});
  TestGame t(GameMode::SlotAndTrivia);
  TempDir dir;
  LoadUnicodeBank(t.s, dir.Write("TRUEFAL.QBU", bank::EncodeUnicodeBank(content)));
  FakePanel panel(t.recorder);
  FakeLamp lamp(t.recorder, t.clock);
  QuestionRound round(t.game, panel, lamp);
  t.s.credits = 490;
  t.s.wager = t.s.lastWager = 10;
  t.s.winMultiplier = 5;
  t.s.winRow = 1;
  ASSERT_TRUE(round.AskQuestion(0));
  EXPECT_EQ(panel.view.rows, 2);
  EXPECT_EQ(panel.view.answers, (std::array<std::string, kAnswerRows>{"True", "False", "", "", "", ""}));
  EXPECT_EQ(panel.view.buttonShown, (std::array<bool, kAnswerRows>{true, true, false, false, false, false}));
  round.AnswerQuestion(1);
  EXPECT_EQ(t.s.credits, 540);
}

}  // namespace
}  // namespace brainspin::testing

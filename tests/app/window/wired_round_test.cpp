// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trivia round of the wired program: a win on the reels opens the question panel over the
// window, the keys answer it and OK settles the spin.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <set>

#include "engine/odds.h"
#include "persist/set_record_file.h"
#include "platform/game_font.h"
#include "render/app_pictures.h"
#include "state/model/mode_tables.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"
#include "support/round_app.h"

namespace brainspin::testing {
namespace {

// Right or wrong, answered by the number keys; Return presses OK and the machine is free again.
TEST(WiredRound, MultipleChoiceAnsweredByTheKeys) {
  const struct {
    bool right;
    const char* caption;
  } cases[] = {{true, "You won "}, {false, "You didn't win "}};
  for (const auto& c : cases) {
    RoundApp t;
    GameState& s = t.app.state();
    t.WinOnRow(1);
    t.Spin();
    const float multiplier = s.payTable[1];
    ASSERT_GT(multiplier, 0.0f);
    ASSERT_TRUE(t.panel().isVisible());
    EXPECT_EQ(s.spinReady, 0);
    EXPECT_EQ(s.wager, 1.0f);
    EXPECT_EQ(s.credits, 499.0f);
    EXPECT_EQ(t.panel().labQuestion()->textFormat(), Qt::PlainText);
    EXPECT_EQ(t.panel().labQuestion()->text().trimmed().toStdString(), "Is <b>Mars</b> red & dusty?");
    std::set<std::string> answers;
    for (int row = 0; row < kClassicAnswerRows; ++row) {
      EXPECT_TRUE(t.panel().AnswerButton(row)->isVisible());
      answers.insert(t.Answer(row));
    }
    EXPECT_EQ(answers, (std::set<std::string>{"Mars", "Venus", "Jupiter", "Saturn"}));
    EXPECT_EQ(t.panel().caption().toStdString(), "For " + std::to_string(static_cast<int>(multiplier)) + " credits...");
    EXPECT_TRUE(t.MenusLocked());

    // Neither a bet nor a spin while the question waits.
    t.Press(Qt::Key_B);
    t.Press(Qt::Key_Return);
    EXPECT_EQ(s.spinCount, 1);
    EXPECT_EQ(s.wager, 1.0f);
    EXPECT_EQ(s.credits, 499.0f);
    EXPECT_TRUE(t.panel().isVisible());
    EXPECT_EQ(t.app.parts->round->stage(), RoundStage::Asking);

    const int right = t.RowOf("Mars");
    ASSERT_GE(right, 0);
    const int chosen = c.right ? right : (right + 1) % kClassicAnswerRows;
    t.Press(static_cast<Qt::Key>(Qt::Key_1 + chosen));
    EXPECT_EQ(t.panel().caption().toStdString().rfind(c.caption, 0), 0u) << t.panel().caption().toStdString();
    EXPECT_TRUE(t.panel().OkButton()->isVisible());
    EXPECT_EQ(s.credits, c.right ? 499.0f + multiplier : 499.0f);
    EXPECT_EQ(s.collected[1], c.right ? 1 : 0);
    EXPECT_EQ(s.spinReady, 0);
    EXPECT_TRUE(t.MenusLocked());

    t.Press(Qt::Key_Return);
    EXPECT_FALSE(t.panel().isVisible());
    EXPECT_EQ(s.spinReady, 1);
    EXPECT_TRUE(t.MenusOpen());
    EXPECT_EQ(s.spinCount, 1);
    EXPECT_EQ(s.wager, 0.0f);

    // The keyboard is the machine's again: B stakes and Return spins.
    t.app.pump.onWait = nullptr;
    t.Spin();
    EXPECT_EQ(s.spinCount, 2);
    EXPECT_TRUE(t.app.recorder.messages.empty());
  }
}
// In a window of twice the machine's size the question lies over twice its place, its parts and
// their text twice their size, and an answer is clicked where it shows; back at the machine's own
// size the panel is as it always was.
TEST(WiredRound, ThePanelIsScaledWithTheMachine) {
  RoundApp t;
  BrainSpn& w = t.app.window();
  w.resize(2 * 564, w.menuBar()->height() + 2 * 527);
  t.WinOnRow(1);
  t.Spin();
  ASSERT_TRUE(t.PanelShown());
  QuestionPanel& panel = t.panel();
  const QRect base = QuestionPanel::kArea;
  EXPECT_EQ(panel.geometry(), QRect(base.topLeft() * 2, base.size() * 2));
  EXPECT_EQ(panel.AnswerButton(1)->geometry(), QRect(32, 2 * 88, 34, 34));
  EXPECT_EQ(panel.labQuestion()->font().pixelSize(), 2 * GameFont(FontSpec{8.25, true, true}).pixelSize());
  const int right = t.RowOf("Mars");
  ASSERT_GE(right, 0);
  QPushButton* answer = panel.AnswerButton(right);
  QTest::mouseClick(answer, Qt::LeftButton, {}, answer->rect().center());
  EXPECT_TRUE(panel.OkButton()->isVisible());
  EXPECT_EQ(panel.OkButton()->geometry(), QRect(2 * 232, 2 * 96, 2 * 57, 2 * 49));

  w.resize(564, w.menuBar()->height() + 527);
  EXPECT_EQ(panel.geometry(), base);
  EXPECT_EQ(panel.AnswerButton(1)->geometry(), QRect(16, 88, 17, 17));
  EXPECT_EQ(panel.labQuestion()->font(), GameFont(FontSpec{8.25, true, true}));
}

// Closing the panel repaints what it covered: the paid credits, the emptied wager and the new
// cross on the collected symbol show at once, not at the next bet.
TEST(WiredRound, ClosedPanelLeavesTheMachineCurrent) {
  for (const bool right : {true, false}) {
    RoundApp t;
    t.app.parts->bannerTimer.stop();
    t.WinOnRow(1);
    t.Spin();
    ASSERT_TRUE(t.panel().isVisible());
    const int row = t.RowOf("Mars");
    t.Press(static_cast<Qt::Key>(Qt::Key_1 + (right ? row : (row + 1) % kClassicAnswerRows)));
    t.Press(Qt::Key_Return);
    ASSERT_FALSE(t.panel().isVisible());
    EXPECT_TRUE(t.app.ScreenIsCurrent()) << (right ? "right answer" : "wrong answer");
  }
}

// A true/false question shows two rows only.
TEST(WiredRound, TrueFalseShowsTwoRows) {
  RoundApp t;
  t.WinOnRow(2);
  t.Spin();
  ASSERT_TRUE(t.panel().isVisible());
  EXPECT_EQ(t.panel().labQuestion()->text().trimmed().toStdString(), "Paris is in France.");
  EXPECT_EQ(t.Answer(0), "True");
  EXPECT_EQ(t.Answer(1), "False");
  for (int row = 0; row < kClassicAnswerRows; ++row)
    EXPECT_EQ(t.panel().AnswerButton(row)->isVisible(), row < 2) << row;
  t.Press(Qt::Key_3);  // no third row to choose
  EXPECT_EQ(t.app.parts->round->stage(), RoundStage::Asking);
  t.Press(Qt::Key_1);
  EXPECT_EQ(t.panel().caption().toStdString().rfind("You won ", 0), 0u);
  t.Press(Qt::Key_Return);
  EXPECT_FALSE(t.panel().isVisible());
  EXPECT_EQ(t.app.state().spinReady, 1);
}

// The last symbol collected by a right answer pays the bonus pool after the lamp flash, which ends
// on the unlit lamp.
TEST(WiredRound, LastSymbolPaysTheBonusPool) {
  RoundApp t;
  GameState& s = t.app.state();
  for (size_t k = 2; k <= 6; ++k) s.collected[k] = 1;
  t.WinOnRow(1);
  t.Spin();
  ASSERT_TRUE(t.panel().isVisible());
  const float pool = s.bonusPool;
  const int64_t before = t.app.pump.now;
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + t.RowOf("Mars")));
  EXPECT_EQ(s.credits, 499.0f + s.payTable[1] + pool);
  EXPECT_EQ(s.bonusPool, 100.0f);
  EXPECT_EQ(s.collected, decltype(s.collected){});
  EXPECT_GT(t.app.pump.now, before) << "the lamp flashed";
  EXPECT_EQ(t.app.window().lamp().picture(), LampPicture(t.app.parts->graphics, 0));
}

// A category without questions pays the win at once, with no panel.
TEST(WiredRound, EmptyCategoryPaysAtOnce) {
  RoundApp t;
  GameState& s = t.app.state();
  t.WinOnRow(3);
  t.Spin();
  EXPECT_FALSE(t.PanelShown());
  EXPECT_EQ(s.spinReady, 1);
  EXPECT_EQ(s.credits, 499.0f + s.payTable[3]);
  EXPECT_EQ(s.wager, 0.0f);
  EXPECT_EQ(s.collected[3], 1);
  EXPECT_TRUE(t.MenusOpen());
}

// Bank > Statement after a won question, a lost one and a borrowing: both columns agree with the
// money, the set's record file holds them, and the machine's returns are those of brainspin-odds.
TEST(WiredRound, StatementMatchesTheLedger) {
  RoundApp t;
  t.app.parts->bannerTimer.stop();
  const GameState& s = t.app.state();
  const float start = s.credits;
  for (const bool right : {true, false}) {
    t.WinOnRow(1);
    t.Spin();
    ASSERT_TRUE(t.PanelShown());
    const int row = t.RowOf("Mars");
    ASSERT_GE(row, 0);
    t.Press(static_cast<Qt::Key>(Qt::Key_1 + (right ? row : (row + 1) % kClassicAnswerRows)));
    t.Press(Qt::Key_Return);
  }
  t.app.menus().mnuBorrow[3]->trigger();  // $100
  ASSERT_TRUE(t.MenusOpen());
  ChooseItem(t.app.menus().mnuStatement);
  ASSERT_EQ(t.app.dialogs.shown, (std::vector<std::string>{"statement"}));
  const Statement& st = t.app.dialogs.statement;
  EXPECT_EQ(st.thisGame.spins, 2);
  EXPECT_DOUBLE_EQ(st.thisGame.staked, 2);
  EXPECT_DOUBLE_EQ(st.thisGame.borrowed, 100);
  EXPECT_DOUBLE_EQ(st.thisGame.Net(), static_cast<double>(s.credits) - 100 - static_cast<double>(start));
  EXPECT_GT(st.thisGame.paid, 0);
  EXPECT_EQ(st.thisGame.asked[0], 2);
  EXPECT_EQ(st.thisGame.right[0], 1);
  EXPECT_EQ(st.allGames, st.thisGame);
  EXPECT_TRUE(st.slotAndTrivia);
  EXPECT_DOUBLE_EQ(st.slotOnlyReturn, EnumerateOdds(GameMode::SlotOnly).returnPerCredit);
  EXPECT_DOUBLE_EQ(st.everyAnswerRightReturn, EnumerateOdds(GameMode::SlotAndTrivia).returnPerCredit);
  EXPECT_EQ(st.categories[0], "Category 1");
  // The file holds the same once the game has written what it owes (at most 30 s on, or at its end).
  t.app.parts->history->Flush();
  std::string why;
  const auto record = DecodeSetRecord(ReadGameFile(t.app.dir, QStringLiteral("ROUNDSE.record")), why);
  ASSERT_TRUE(record.has_value()) << why;
  EXPECT_EQ(record->figures, st.allGames);
}

}  // namespace
}  // namespace brainspin::testing

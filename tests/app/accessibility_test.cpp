// What assistive technology reads of the machine: the hot spots as buttons it can press, the
// counters and the bet label as named figures with their values, and the question panel's answers
// and OK by name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>

#include "app/round/question_panel.h"
#include "app_fixture.h"
#include "engine/spin_cycle.h"
#include "game_files.h"
#include "gamesets/bank_bytes.h"

namespace brainspin::testing {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(a, nullptr);
  return a;
}

TEST(Accessibility, CountersAndBetLabelReadTheirValues) {
  AppFixture app;
  app.window().show();
  const struct {
    const char* object;
    const char* name;
  } readouts[] = {{"creditsReadout", "Credits"},
                  {"wagerReadout", "Wager"},
                  {"bonusReadout", "Bonus pool"},
                  {"betLabelReadout", "Bet amount"}};
  GameState& s = app.state();
  s.credits = 500;
  for (const auto& r : readouts) {
    auto* widget = app.window().findChild<QWidget*>(QString::fromUtf8(r.object));
    ASSERT_NE(widget, nullptr) << r.object;
    QAccessibleInterface* a = Accessible(widget);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), r.name);
  }
  QAccessibleInterface* credits = Accessible(app.window().findChild<QWidget*>(QStringLiteral("creditsReadout")));
  EXPECT_EQ(credits->text(QAccessible::Value), QStringLiteral("500.00"));
  EXPECT_EQ(credits->text(QAccessible::Description), QStringLiteral("Credits, 500.00"));
  // The values are the game's as they stand, not as they were when the window was made.
  app.menus().mnuBet[2]->trigger();
  PlaceBet(app.game());
  EXPECT_EQ(credits->text(QAccessible::Value).toStdString(),
            QString::number(static_cast<double>(s.credits), 'f', 2).toStdString());
  EXPECT_EQ(Accessible(app.window().findChild<QWidget*>(QStringLiteral("wagerReadout")))->text(QAccessible::Value),
            QString::number(static_cast<double>(s.wager), 'f', 2));
  EXPECT_EQ(Accessible(app.window().findChild<QWidget*>(QStringLiteral("betLabelReadout")))
                ->text(QAccessible::Value)
                .toStdString(),
            s.betLabel);
}

// The hot spots are buttons named Bet and Spin; pressing them through the interface bets and spins,
// once the press has returned.
TEST(Accessibility, HotSpotsArePressableButtons) {
  AppFixture app;
  app.window().show();
  QAccessibleInterface* bet = Accessible(app.window().findChild<QWidget*>(QStringLiteral("Label1(1)")));
  QAccessibleInterface* spin = Accessible(app.window().findChild<QWidget*>(QStringLiteral("Label1(0)")));
  EXPECT_EQ(bet->role(), QAccessible::Button);
  EXPECT_EQ(spin->role(), QAccessible::Button);
  EXPECT_EQ(bet->text(QAccessible::Name), QStringLiteral("Bet"));
  EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("Spin"));
  EXPECT_TRUE(spin->text(QAccessible::Description).contains(QStringLiteral("Return")));
  ASSERT_NE(bet->actionInterface(), nullptr);
  EXPECT_EQ(bet->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  bet->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(app.state().wager, 0.0f);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.state().wager, 1.0f);
  spin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(app.state().spinCount, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.state().spinCount, 1);
}

// The answer buttons carry their answers' text and key; OK is named.
TEST(Accessibility, QuestionPanelAnswersAndOk) {
  AppFixture app;
  QuestionPanel panel(&app.window().view());
  QuestionPanelView view;
  view.shown = true;
  view.answers = {"Mars", "Venus", "Jupiter", "Saturn"};
  view.buttonShown.fill(true);
  view.buttonEnabled.fill(true);
  view.okShown = true;
  panel.ShowPanel(view);
  for (int i = 0; i < kAnswerRows; ++i) {
    QAccessibleInterface* a = Accessible(panel.AnswerButton(i));
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(),
              "Answer " + std::to_string(i + 1) + ": " + view.answers[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(Accessible(panel.OkButton())->text(QAccessible::Name), QStringLiteral("OK"));
}

}  // namespace
}  // namespace brainspin::testing

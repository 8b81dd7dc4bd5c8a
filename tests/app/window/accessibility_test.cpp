// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the machine and hears of the play: the hot spots as buttons
// it can press, the readouts with their values and their changes, one announcement for each
// result, the question panel walked by the keys, and the dialogs' fields by name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "app/dialogs/load_save_dialog.h"
#include "app/dialogs/shown_numbers.h"
#include "app/round/question_panel.h"
#include "app/window/machine_accessibility.h"
#include "engine/pay_line.h"
#include "engine/spin_cycle.h"
#include "platform/layout_rect.h"
#include "render/led_digits.h"
#include "state/model/machine_layout.h"
#include "support/round_app.h"

namespace brainspin::testing {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(a, nullptr);
  return a;
}

QAccessibleInterface* Named(BrainSpn& window, const char* object) {
  auto* widget = window.findChild<QWidget*>(QString::fromLatin1(object));
  EXPECT_NE(widget, nullptr) << object;
  return widget != nullptr ? Accessible(widget) : nullptr;
}

std::string Text(QAccessibleInterface* a) {
  QAccessibleTextInterface* text = a->textInterface();
  EXPECT_NE(text, nullptr);
  return text != nullptr ? text->text(0, text->characterCount()).toStdString() : std::string();
}

// What the status line says, each time it says something.
struct Announcements {
  explicit Announcements(BrainSpn& window)
      : spot(*window.findChild<AnnouncementSpot*>(QStringLiteral("announcements"))) {}
  // What was said since the last call; empty when nothing was.
  std::string Next() {
    const std::string now = spot.Said().toStdString();
    if (now == last) return {};
    last = now;
    return now;
  }
  AnnouncementSpot& spot;
  std::string last;
};

// The widgets that got the keyboard, in order.
struct FocusTrail {
  FocusTrail() {
    QObject::connect(qApp, &QApplication::focusChanged, &context, [this](QWidget*, QWidget* now) {
      trail.push_back(now != nullptr ? now->objectName().toStdString() : "-");
    });
  }
  QObject context;
  std::vector<std::string> trail;
};

// The counters, the bet label, the spins, the reels and the collection read their values from the
// game as it stands: as text, and the figures as numbers too.
TEST(Accessibility, ReadoutsGiveTheGamesValues) {
  RoundApp t;
  GameState& s = t.app.state();
  s.credits = 1234.5f;
  s.spinCount = 1002;
  s.collected[1] = 1;
  s.collected[4] = 1;
  const PayLine line = ReadPayLine(s);
  const struct {
    const char* object;
    const char* name;
    std::string text;
    std::optional<double> number;
  } readouts[] = {
      {"creditsReadout", "Credits", "1,234.50", 1234.5},
      {"wagerReadout", "Wager", "0.00", 0.0},
      {"bonusReadout", "Bonus pool", "100.00", 100.0},
      {"betLabelReadout", "Bet amount", s.betLabel, std::nullopt},
      {"spinsReadout", "Spins", "1,002", 1002.0},
      {"reelReadout0", "Reel 1", SymbolName(s, line[0]).toStdString(), std::nullopt},
      {"reelReadout2", "Reel 3", SymbolName(s, line[2]).toStdString(), std::nullopt},
      {"collectionReadout", "Bonus collection", "Collected: Category 1, Category 4; 4 to go", std::nullopt},
  };
  for (const auto& r : readouts) {
    QAccessibleInterface* a = Named(t.app.window(), r.object);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText) << r.object;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), r.name);
    EXPECT_EQ(Text(a), r.text) << r.object;
    EXPECT_EQ(a->text(QAccessible::Description).toStdString(), std::string(r.name) + ", " + r.text);
    EXPECT_EQ(a->valueInterface() != nullptr, r.number.has_value()) << r.object;
    if (r.number && a->valueInterface() != nullptr) {
      EXPECT_EQ(a->valueInterface()->currentValue().toDouble(), *r.number) << r.object;
    }
  }
  // A symbol is named by its category, the wild as such; with no set loaded, by its number.
  EXPECT_EQ(SymbolName(s, 0), QStringLiteral("Wild"));
  EXPECT_EQ(SymbolName(s, 6), QStringLiteral("Category 6"));
  s.setFilePath.clear();
  EXPECT_EQ(SymbolName(s, 3), QStringLiteral("Symbol 3"));
}

// What assistive technology reads of the machine lies where the machine shows it: in a window of
// twice the machine's size every readout and hot spot covers twice its place.
TEST(Accessibility, ReadoutsFollowTheScaledMachine) {
  RoundApp t;
  BrainSpn& w = t.app.window();
  w.resize(2 * 564, w.menuBar()->height() + 2 * 527);
  ASSERT_EQ(w.view().size(), QSize(2 * 564, 2 * 527));
  const struct {
    const char* object;
    QRect place;  // in the machine's pixels
  } cases[] = {
      {"creditsReadout", QRect(89, 52, 5 * kDigitCellWidth, kDigitCellHeight)},
      {"reelReadout1", ToQRect(layout::ReelWindow(1))},
      {"collectionReadout", ToQRect(layout::kCollectionArea)},
      {"Label1(0)", ToQRect(layout::kSpinHotSpot)},
      {"Label1(1)", ToQRect(layout::kBetHotSpot)},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* a = Named(w, c.object);
    ASSERT_NE(a, nullptr);
    const QRect expected(w.view().mapToGlobal(c.place.topLeft() * 2), c.place.size() * 2);
    EXPECT_EQ(a->rect(), expected) << c.object;
  }
}

// While the reels turn they read "turning"; once at rest, the symbols on the pay line.
TEST(Accessibility, ReelsReadTurningWhileTheyTurn) {
  RoundApp t;
  QAccessibleInterface* reel = Named(t.app.window(), "reelReadout1");
  t.LoseNextSpin();
  std::vector<std::string> seen;
  const auto stop = std::move(t.app.pump.onWait);
  t.app.pump.onWait = [&] {
    stop();
    seen.push_back(Text(reel));
  };
  t.Spin();
  ASSERT_FALSE(seen.empty());
  for (const std::string& text : seen) EXPECT_EQ(text, "turning");
  EXPECT_EQ(Text(reel), SymbolName(t.app.state(), ReadPayLine(t.app.state())[1]).toStdString());
}

// One announcement for each result, in the words a player hears, with the amounts and the balance.
TEST(Accessibility, EachResultIsAnnounced) {
  RoundApp t;
  Announcements said(t.app.window());
  std::vector<std::string> heard;
  const auto listen = [&] { heard.push_back(said.Next()); };
  GameState& s = t.app.state();
  const int multiplier = s.payTable[1];
  const std::string won = std::to_string(multiplier);
  t.LoseNextSpin();
  t.Spin();
  listen();
  const PayLine lost = ReadPayLine(s);
  const std::string lostWords = PayLineWords(s).toStdString();
  EXPECT_EQ(lostWords, SymbolName(s, lost[0]).toStdString() + ", " + SymbolName(s, lost[1]).toStdString() + ", " +
                           SymbolName(s, lost[2]).toStdString());

  t.WinOnRow(1);
  t.Spin();
  listen();
  const int right = t.RowOf("Mars");
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + right));
  listen();
  t.Press(Qt::Key_Return);
  t.WinOnRow(1);
  t.Spin();
  listen();
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + (t.RowOf("Mars") + 1) % kClassicAnswerRows));
  listen();
  t.Press(Qt::Key_Return);
  // Category 3 has no question: its win is paid at once.
  t.WinOnRow(3);
  t.Spin();
  listen();
  EXPECT_EQ(heard, (std::vector<std::string>{
                       lostWords + ": no win",
                       "Wild, Wild, Category 1: a question for " + won + " credits",
                       "Right. You won " + won + " credits. Credits " + std::to_string(498 + multiplier) + ".00",
                       "Wild, Wild, Category 1: a question for " + won + " credits",
                       "Wrong. You didn't win " + won + " credits. Credits " + std::to_string(497 + multiplier) + ".00",
                       "Wild, Wild, Category 3: " + std::to_string(s.payTable[3]) + " credits won. Credits " +
                           std::to_string(496 + multiplier + s.payTable[3]) + ".00",
                   }));
  EXPECT_TRUE(t.app.recorder.messages.empty());
}

// The last symbol collected by a right answer: the verdict, then the pool once the lamp is out.
TEST(Accessibility, BonusPoolIsAnnounced) {
  RoundApp t;
  Announcements said(t.app.window());
  GameState& s = t.app.state();
  for (size_t k = 2; k <= 6; ++k) s.collected[k] = 1;
  s.bonusPool = 1250;
  t.WinOnRow(1);
  t.Spin();
  const double pool = static_cast<double>(s.bonusPool);  // with its share of the stake
  // The verdict first, with the win paid; the lamp flashes; then the pool.
  std::string verdict;
  t.app.pump.onSleep = [&] {
    if (verdict.empty()) verdict = said.Next();
  };
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + t.RowOf("Mars")));
  EXPECT_EQ(verdict.rfind("Right. You won ", 0), 0u) << verdict;
  EXPECT_EQ(said.Next(), "Bonus pool won: " + SpokenAmount(pool).toStdString() + " credits. Credits " +
                             ShownAmount(static_cast<double>(s.credits)).toStdString());
  EXPECT_EQ(SpokenAmount(2.5), QStringLiteral("2.50"));
}

// The question is read as the panel opens with the keyboard on its first answer; the answers are
// buttons named by their answers alone, walked by Up, Down and Tab; after the answer the keyboard
// is on OK, and after OK on the machine's Spin button.
TEST(Accessibility, QuestionPanelIsReadAndWalkedByKeys) {
  RoundApp t;
  t.WinOnRow(1);
  t.Spin();
  QuestionPanel& panel = t.panel();
  ASSERT_TRUE(panel.isVisible());
  QAccessibleInterface* a = Accessible(&panel);
  EXPECT_EQ(a->role(), QAccessible::Grouping);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Is <b>Mars</b> red & dusty?"));
  const int multiplier = t.app.state().payTable[1];
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(),
            "For " + std::to_string(multiplier) + " credits... Category: Category 1");
  ASSERT_EQ(a->childCount(), kClassicAnswerRows);
  for (int i = 0; i < kClassicAnswerRows; ++i) {
    QAccessibleInterface* answer = a->child(i);
    EXPECT_EQ(answer->role(), QAccessible::Button);
    EXPECT_EQ(answer->text(QAccessible::Name).toStdString(), t.Answer(i));
    EXPECT_TRUE(answer->state().focusable);
    EXPECT_EQ(a->indexOfChild(answer), i);
  }
  EXPECT_EQ(QApplication::focusWidget(), panel.AnswerButton(0));
  const struct {
    Qt::Key key;
    int row;
  } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Tab, 2}, {Qt::Key_Down, 3},
               {Qt::Key_Tab, 0},  {Qt::Key_Up, 3},  {Qt::Key_Backtab, 2}};
  for (const auto& step : steps) {
    t.Press(step.key);
    EXPECT_EQ(QApplication::focusWidget(), panel.AnswerButton(step.row)) << step.key;
  }
  // Space answers the one that has the keyboard.
  const int right = t.RowOf("Mars");
  while (QApplication::focusWidget() != panel.AnswerButton(right)) t.Press(Qt::Key_Down);
  FocusTrail focus;
  t.Press(Qt::Key_Space);
  EXPECT_EQ(t.app.parts->round->stage(), RoundStage::Judged);
  EXPECT_EQ(QApplication::focusWidget(), panel.OkButton());
  EXPECT_EQ(a->text(QAccessible::Description).toStdString().rfind("You won ", 0), 0u);
  ASSERT_EQ(a->childCount(), kClassicAnswerRows + 1);
  EXPECT_EQ(a->child(kClassicAnswerRows)->text(QAccessible::Name), QStringLiteral("OK"));
  // The keyboard went straight to OK, and from OK straight to Spin, by way of no other button.
  t.Press(Qt::Key_Return);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(focus.trail, (std::vector<std::string>{"Command2", "-", "Label1(0)"}));
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Label1(0)"));
  EXPECT_EQ(Accessible(QApplication::focusWidget())->text(QAccessible::Name), QStringLiteral("Spin"));
}

// A true/false question has two answers in the tree, not four.
TEST(Accessibility, TrueFalseHasTwoAnswers) {
  RoundApp t;
  t.WinOnRow(2);
  t.Spin();
  QAccessibleInterface* a = Accessible(&t.panel());
  ASSERT_EQ(a->childCount(), 2);
  EXPECT_EQ(a->child(0)->text(QAccessible::Name), QStringLiteral("True"));
  EXPECT_EQ(a->child(1)->text(QAccessible::Name), QStringLiteral("False"));
  EXPECT_EQ(a->indexOfChild(Accessible(t.panel().AnswerButton(2))), -1);
}

// The hot spots are buttons named Bet and Spin that Tab reaches; pressing them through the
// interface bets and spins once the press has returned, and Space presses the one that has the
// keyboard.
TEST(Accessibility, HotSpotsArePressableButtons) {
  RoundApp t;
  QAccessibleInterface* bet = Named(t.app.window(), "Label1(1)");
  QAccessibleInterface* spin = Named(t.app.window(), "Label1(0)");
  EXPECT_EQ(bet->role(), QAccessible::Button);
  EXPECT_EQ(spin->role(), QAccessible::Button);
  EXPECT_EQ(bet->text(QAccessible::Name), QStringLiteral("Bet"));
  EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("Spin"));
  EXPECT_TRUE(spin->text(QAccessible::Description).contains(QStringLiteral("Return")));
  ASSERT_NE(bet->actionInterface(), nullptr);
  EXPECT_EQ(bet->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  GameState& s = t.app.state();
  bet->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(s.wager, 0.0f);
  QCoreApplication::processEvents();
  EXPECT_EQ(s.wager, 1.0f);
  t.LoseNextSpin();
  spin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(s.spinCount, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(s.spinCount, 1);

  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Label1(0)"));
  t.Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Label1(1)"));
  t.Press(Qt::Key_Space);
  EXPECT_EQ(s.wager, 1.0f);
  t.Press(Qt::Key_Backtab);
  t.Press(Qt::Key_Space);
  EXPECT_EQ(s.spinCount, 2);
}

// Every field of the dialogs has a name, and no name a stray space.
TEST(Accessibility, DialogFieldsAndMenusAreNamed) {
  RoundApp t;
  SlotNames names;
  names.fill("Empty");
  LoadSave save(QStringLiteral("Save a Game"), names, [](int16_t, const std::string&) {});
  save.show();
  QLineEdit* field = save.NameField();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(Accessible(field)->text(QAccessible::Name), QStringLiteral("Name of Game:"));

  std::vector<QMenu*> menus;
  for (QAction* top : t.app.window().menuBar()->actions()) menus.push_back(top->menu());
  while (!menus.empty()) {
    QMenu* menu = menus.back();
    menus.pop_back();
    if (menu == nullptr) continue;
    QAccessibleInterface* a = Accessible(menu);
    for (int i = 0; i < a->childCount(); ++i) {
      const QString name = a->child(i)->text(QAccessible::Name);
      EXPECT_EQ(name, name.trimmed()) << name.toStdString();
    }
    for (QAction* action : menu->actions()) menus.push_back(action->menu());
  }
}

}  // namespace
}  // namespace brainspin::testing

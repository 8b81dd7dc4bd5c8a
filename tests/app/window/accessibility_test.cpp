// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the machine and hears of the play: the hot spots as buttons
// it can press, the readouts where the screen shows them, one announcement for each result, the
// figures at a key, the question panel heard whole and walked by the keys, and the dialogs' fields
// and menu items by name.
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

// What the window's announcements say, in order. Offscreen Qt passes no accessibility event on, so
// this listens where each saying is presented.
struct Sayings {
  explicit Sayings(BrainSpn& window) : spot(*window.findChild<AnnouncementSpot*>(QStringLiteral("announcements"))) {
    spot.SetListener([this](const QString& text) {
      said.push_back(text.toStdString());
      notes.push_back(note ? note() : std::string());
    });
  }
  ~Sayings() { spot.SetListener({}); }
  // What was said since the last call.
  std::vector<std::string> Next() { return std::exchange(said, {}); }
  AnnouncementSpot& spot;
  std::vector<std::string> said;
  // Asked at each saying, for a test to see what else had happened by then.
  std::function<std::string()> note;
  std::vector<std::string> notes;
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

// The counters, the bet label, the spins, the reels and the collection read as the screen shows
// them, from the game as it stands, their words laid over their places (a screen reader's review
// of the window finds them there); none offers an action, so none offers one that does nothing.
TEST(Accessibility, ReadoutsReadAsTheScreenShowsThem) {
  RoundApp t;
  GameState& s = t.app.state();
  s.credits = 1234.5f;
  s.spinCount = 1002;
  s.collected[1] = 1;
  s.collected[4] = 1;
  const PayLine line = ShownPayLine(s);
  const struct {
    const char* object;
    const char* name;
    std::string text;
  } readouts[] = {
      {"creditsReadout", "Credits", "Credits: 1,234.50"},
      {"wagerReadout", "Wager", "Wager: 0.00"},
      {"bonusReadout", "Bonus pool", "Bonus pool: 100.00"},
      {"betLabelReadout", "Bet amount", "Bet amount: " + s.betLabel},
      {"spinsReadout", "Spins", "Spins: 1,002"},
      {"reelReadout0", "Reel 1", "Reel 1: " + SymbolName(s, line[0]).toStdString()},
      {"reelReadout2", "Reel 3", "Reel 3: " + SymbolName(s, line[2]).toStdString()},
      {"collectionReadout", "Bonus collection", "Collected: Category 1, Category 4; 4 to go"},
  };
  for (const auto& r : readouts) {
    auto* spot = t.app.window().findChild<QWidget*>(QString::fromLatin1(r.object));
    ASSERT_NE(spot, nullptr) << r.object;
    QAccessibleInterface* a = Accessible(spot);
    EXPECT_EQ(a->role(), QAccessible::StaticText) << r.object;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), r.name);
    EXPECT_EQ(Text(a), r.text) << r.object;
    EXPECT_EQ(a->valueInterface(), nullptr) << r.object;
    EXPECT_TRUE(a->actionInterface() == nullptr || a->actionInterface()->actionNames().isEmpty()) << r.object;
    // The first and the last character lie at the two ends of the readout's place.
    QAccessibleTextInterface* text = a->textInterface();
    const QRect place(spot->mapToGlobal(QPoint(0, 0)), spot->size());
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(text->characterCount() - 1);
    EXPECT_TRUE(place.contains(first) && place.contains(last)) << r.object;
    EXPECT_EQ(first.left(), place.left()) << r.object;
    EXPECT_LT(first.right(), last.left()) << r.object;
    EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1) << r.object;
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

// Before the first spin the reels read the symbols their picture shows, stops 3, 4 and 5, where
// the rest stops still read 0.
TEST(Accessibility, ReelsReadWhatTheyShowBeforeTheFirstSpin) {
  RoundApp t;
  const GameState& s = t.app.state();
  const int16_t shown[] = {s.reelStrip[3], s.reelStrip[4], s.categoryStrip[5]};
  ASSERT_NE(ReadPayLine(s), (PayLine{shown[0], shown[1], shown[2]})) << "the fixture cannot tell the two apart";
  for (int reel = 0; reel < kReelCount; ++reel) {
    QAccessibleInterface* a = Named(t.app.window(), ("reelReadout" + std::to_string(reel)).c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a), QStringLiteral("Reel %1: %2").arg(reel + 1).arg(SymbolName(s, shown[reel])).toStdString());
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
  for (const std::string& text : seen) EXPECT_EQ(text, "Reel 2: turning");
  EXPECT_EQ(Text(reel), "Reel 2: " + SymbolName(t.app.state(), ReadPayLine(t.app.state())[1]).toStdString());
}

// One announcement for each result, in the words a player hears, with the amounts and the balance:
// a notification presented, which Orca speaks wherever the keyboard is.
TEST(Accessibility, EachResultIsAnnounced) {
  RoundApp t;
  Sayings events(t.app.window());
  GameState& s = t.app.state();
  const int multiplier = s.payTable[1];
  const std::string won = std::to_string(multiplier);
  t.LoseNextSpin();
  t.Spin();
  const PayLine lost = ReadPayLine(s);
  const std::string lostWords = PayLineWords(s).toStdString();
  EXPECT_EQ(lostWords, SymbolName(s, lost[0]).toStdString() + ", " + SymbolName(s, lost[1]).toStdString() + ", " +
                           SymbolName(s, lost[2]).toStdString());
  t.WinOnRow(1);
  t.Spin();
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + t.RowOf("Mars")));
  t.Press(Qt::Key_Return);
  t.WinOnRow(1);
  t.Spin();
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + (t.RowOf("Mars") + 1) % kClassicAnswerRows));
  t.Press(Qt::Key_Return);
  // Category 3 has no question: its win is paid at once.
  t.WinOnRow(3);
  t.Spin();
  t.app.menus().mnuBorrow[4]->trigger();
  const int paid = 496 + multiplier + s.payTable[3];
  EXPECT_EQ(events.Next(),
            (std::vector<std::string>{
                lostWords + ": no win",
                "Wild, Wild, Category 1: a question on Category 1 for " + won + " credits",
                "Right. You won " + won + " credits. Credits " + std::to_string(498 + multiplier) + ".00",
                "Wild, Wild, Category 1: a question on Category 1 for " + won + " credits",
                "Wrong. You didn't win " + won + " credits. Credits " + std::to_string(497 + multiplier) + ".00",
                "Wild, Wild, Category 3: " + std::to_string(s.payTable[3]) + " credits won. Credits " +
                    std::to_string(paid) + ".00",
                "Borrowed 50 credits. Credits " + std::to_string(paid + 50) + ".00",
            }));
  EXPECT_TRUE(t.app.recorder.messages.empty());
  // Presented within the window's status line, which is never on the screen itself.
  auto* spot = t.app.window().findChild<QWidget*>(QStringLiteral("announcements"));
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(Accessible(spot)->parent()->role(), QAccessible::StatusBar);
  EXPECT_FALSE(spot->isVisible());
}

// The verdict is told as the panel shows it, before its sound; the pool once the lamp is out,
// with the balance that holds it.
TEST(Accessibility, VerdictAndBonusPoolAreAnnouncedAsShown) {
  RoundApp t;
  Sayings said(t.app.window());
  int sleeps = 0;
  said.note = [&] { return std::to_string(t.app.sounds.played.size()) + " " + std::to_string(sleeps); };
  GameState& s = t.app.state();
  for (size_t k = 2; k <= 6; ++k) s.collected[k] = 1;
  s.bonusPool = 1250;
  t.WinOnRow(1);
  t.Spin();
  const double pool = static_cast<double>(s.bonusPool);  // with its share of the stake
  said.Next();
  said.notes.clear();
  const size_t soundsBefore = t.app.sounds.played.size();
  t.app.pump.onSleep = [&] { ++sleeps; };
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + t.RowOf("Mars")));
  const std::vector<std::string> heard = said.Next();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].rfind("Right. You won ", 0), 0u) << heard[0];
  EXPECT_EQ(said.notes[0], std::to_string(soundsBefore) + " 0") << "the verdict is told before its sound and the lamp";
  EXPECT_EQ(heard[1], "Bonus pool won: " + SpokenAmount(pool).toStdString() + " credits. Credits " +
                          ShownAmount(static_cast<double>(s.credits)).toStdString());
  EXPECT_NE(said.notes[1].substr(said.notes[1].find(' ')), " 0") << "the pool is told once the lamp has flashed";
  EXPECT_EQ(SpokenAmount(2.5), QStringLiteral("2.50"));
}

// The figures key says the credits, wager, bonus pool, spins and collection in every state of the
// machine: at rest, while the reels turn and while a question is open; the status line reads the
// same figures as they stand, never the last result's.
TEST(Accessibility, FiguresKeySaysTheFiguresInEveryState) {
  RoundApp t;
  Sayings events(t.app.window());
  GameState& s = t.app.state();
  const auto figures = [&s](const std::string& credits, const std::string& wager, int spins) {
    return "Credits " + credits + ", wager " + wager + ", bonus pool " +
           ShownAmount(static_cast<double>(s.bonusPool)).toStdString() + ", spins " + std::to_string(spins) + ". " +
           CollectionWords(s).toStdString();
  };
  t.Press(Qt::Key_F);
  EXPECT_EQ(events.Next(), std::vector<std::string>{figures("500.00", "0.00", 0)});
  t.Press(Qt::Key_B);
  auto* line = t.app.window().findChild<QWidget*>(QStringLiteral("statusLine"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(Accessible(line)->role(), QAccessible::StatusBar);
  EXPECT_EQ(Accessible(line)->text(QAccessible::Name).toStdString(), figures("499.00", "1.00", 0));

  // While the reels turn: the key the player presses goes to the window as the reel loop runs.
  t.WinOnRow(1);
  const auto rest = std::move(t.app.pump.onWait);
  bool asked = false;
  t.app.pump.onWait = [&] {
    rest();
    if (!asked) {
      asked = true;
      t.Press(Qt::Key_F);
    }
  };
  t.Press(Qt::Key_Return);
  const std::vector<std::string> during = events.Next();
  ASSERT_FALSE(during.empty());
  EXPECT_EQ(during.front(), figures("499.00", "1.00", 1));
  ASSERT_TRUE(t.PanelShown());
  t.Press(Qt::Key_F);
  EXPECT_EQ(events.Next(), std::vector<std::string>{figures("499.00", "1.00", 1)});
  t.Press(static_cast<Qt::Key>(Qt::Key_1 + t.RowOf("Mars")));
  events.Next();
  t.Press(Qt::Key_F);
  EXPECT_EQ(events.Next(),
            std::vector<std::string>{figures(ShownAmount(static_cast<double>(s.credits)).toStdString(), "0.00", 1)});
}

// The question is heard whole as the keyboard enters the panel: the panel is named by its
// category, stake and question, and the keyboard is on its first answer. The answers are buttons
// named by their answers alone, walked by Up, Down and Tab. Once answered the keyboard is on OK,
// and Tab and Down reach the question and the verdict; after OK it is on the machine's Spin button.
TEST(Accessibility, QuestionPanelIsHeardWholeAndWalkedByKeys) {
  RoundApp t;
  t.WinOnRow(1);
  t.Spin();
  QuestionPanel& panel = t.panel();
  ASSERT_TRUE(panel.isVisible());
  QAccessibleInterface* a = Accessible(&panel);
  EXPECT_EQ(a->role(), QAccessible::Grouping);
  const std::string stake = std::to_string(t.app.state().payTable[1]);
  EXPECT_EQ(a->text(QAccessible::Name).toStdString(),
            "Category 1. For " + stake + " credits... Is <b>Mars</b> red & dusty?");
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(), "For " + stake + " credits... Category: Category 1");
  // In reading order: the question, then the answers.
  ASSERT_EQ(a->childCount(), 1 + kClassicAnswerRows);
  EXPECT_EQ(a->child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(a->child(0)->text(QAccessible::Name), QStringLiteral("Is <b>Mars</b> red & dusty?"));
  for (int i = 0; i < kClassicAnswerRows; ++i) {
    QAccessibleInterface* answer = a->child(1 + i);
    EXPECT_EQ(answer->role(), QAccessible::Button);
    EXPECT_EQ(answer->text(QAccessible::Name).toStdString(), t.Answer(i));
    EXPECT_TRUE(answer->state().focusable);
    EXPECT_EQ(a->indexOfChild(answer), 1 + i);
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
  EXPECT_EQ(focus.trail, (std::vector<std::string>{"Command2"}));
  EXPECT_EQ(a->text(QAccessible::Description).toStdString().rfind("You won ", 0), 0u);
  // The question, the answers as they were, the verdict and OK.
  ASSERT_EQ(a->childCount(), 1 + kClassicAnswerRows + 2);
  EXPECT_EQ(a->child(kClassicAnswerRows + 1)->text(QAccessible::Name).toStdString(), "You won " + stake + " credits!");
  EXPECT_EQ(a->child(kClassicAnswerRows + 2)->text(QAccessible::Name), QStringLiteral("OK"));
  const struct {
    Qt::Key key;
    const char* object;
  } judged[] = {{Qt::Key_Tab, "questionReadout"}, {Qt::Key_Down, "verdictReadout"},     {Qt::Key_Tab, "Command2"},
                {Qt::Key_Up, "verdictReadout"},   {Qt::Key_Backtab, "questionReadout"}, {Qt::Key_Up, "Command2"}};
  for (const auto& step : judged) {
    t.Press(step.key);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), step.object) << step.key;
  }
  // Return presses OK wherever the keyboard is in the panel. The keyboard went from OK straight to
  // Spin, by way of no other button.
  t.Press(Qt::Key_Up);
  focus.trail.clear();
  t.Press(Qt::Key_Return);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(focus.trail, (std::vector<std::string>{"-", "Label1(0)"}));
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Label1(0)"));
  EXPECT_EQ(Accessible(QApplication::focusWidget())->text(QAccessible::Name), QStringLiteral("Spin"));
}

// With the keyboard off the panel (on the machine's Spin button, where a click puts it), Down and
// Up bring it back to the first answer and the last; Escape on an answer still takes the window
// out of full screen, as it does everywhere else in the game.
TEST(Accessibility, PanelKeysFromOutsideItAndEscape) {
  RoundApp t;
  t.app.window().setWindowState(Qt::WindowFullScreen);
  t.WinOnRow(1);
  t.Spin();
  QuestionPanel& panel = t.panel();
  ASSERT_TRUE(panel.isVisible());
  auto* spin = t.app.window().findChild<QWidget*>(QStringLiteral("Label1(0)"));
  ASSERT_NE(spin, nullptr);
  for (const auto& [key, row] : {std::pair{Qt::Key_Down, 0}, std::pair{Qt::Key_Up, kClassicAnswerRows - 1}}) {
    spin->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), spin);
    t.Press(key);
    EXPECT_EQ(QApplication::focusWidget(), panel.AnswerButton(row)) << key;
  }
  ASSERT_TRUE(t.app.window().isFullScreen());
  t.Press(Qt::Key_Escape);
  EXPECT_FALSE(t.app.window().isFullScreen());
  EXPECT_EQ(t.app.parts->round->stage(), RoundStage::Asking);
  EXPECT_EQ(QApplication::focusWidget(), panel.AnswerButton(kClassicAnswerRows - 1));
}

// A true/false question has two answers in the tree, not four.
TEST(Accessibility, TrueFalseHasTwoAnswers) {
  RoundApp t;
  t.WinOnRow(2);
  t.Spin();
  QAccessibleInterface* a = Accessible(&t.panel());
  ASSERT_EQ(a->childCount(), 3);
  EXPECT_EQ(a->child(1)->text(QAccessible::Name), QStringLiteral("True"));
  EXPECT_EQ(a->child(2)->text(QAccessible::Name), QStringLiteral("False"));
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

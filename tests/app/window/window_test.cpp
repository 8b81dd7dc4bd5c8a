// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "engine/spin_cycle.h"
#include "render/hint_pictures.h"
#include "support/app_fixture.h"

namespace brainspin::testing {
namespace {

QWidget* At(BrainSpn& window, QPoint point) { return window.view().childAt(point); }

// After Load: the caption, the start values, the reels at rest and the layout of the screen.
TEST(MainWindow, LoadsWithStartValuesAndLayout) {
  AppFixture app;
  BrainSpn& w = app.window();
  const GameState& s = app.state();
  EXPECT_EQ(w.windowTitle().toStdString(), "Brainspin: <empty>");
  EXPECT_EQ(s.frameDelay, 25);
  EXPECT_EQ(s.soundOn, 1);
  EXPECT_EQ(s.wager, 0.0f);
  EXPECT_EQ(s.lastWager, 0.0f);
  EXPECT_EQ(s.spinReady, 1);
  EXPECT_EQ(s.captionColor, 12);
  EXPECT_EQ(s.betLabel, "$1");
  EXPECT_EQ(s.betLabelColor, 14);
  for (int r = 0; r < 3; ++r) {
    const ReelFrame& rest = s.reelFrames[kRestFrame][static_cast<size_t>(r)];
    EXPECT_EQ(rest.x, 55 + 95 * r);
    EXPECT_EQ(rest.y, 83);
    EXPECT_EQ(rest.offset, 66 * (r + 3));
  }

  EXPECT_EQ(w.view().size(), QSize(564, 527));
  EXPECT_EQ(w.screenSurface().width(), 564);
  EXPECT_EQ(w.screenSurface().height(), 527);
  EXPECT_EQ(w.screenSurface().Pixel(300, 300), 0xFF808080u);
  w.show();
  EXPECT_EQ(w.view().y(), w.menuBar()->height());
  EXPECT_EQ(w.height(), w.menuBar()->height() + 527);
  // It opens at the machine's own size, its least; it may grow.
  EXPECT_EQ(w.minimumSizeHint(), w.size());
  EXPECT_GT(w.maximumSize().width(), 564 * 4);
  EXPECT_EQ(w.imgSpin().geometry(), QRect(372, 26, 81, 102));
  EXPECT_EQ(w.imgBet().geometry(), QRect(112, 0, 159, 39));
  EXPECT_TRUE(w.imgSpin().isVisible());

  const QRect screen = w.QWidget::screen()->geometry();
  EXPECT_EQ(w.x(), screen.x() + (screen.width() - w.width()) / 2);
  EXPECT_EQ(w.y(), screen.y() + (screen.height() - w.height()) / 2);
}

enum class Effect { Bet, Spin, Nothing };

// Clicks on the two hot spots bet and spin; anywhere else, or with another button, nothing. In a
// window twice the machine's size the hot spots are where the machine shows them, twice as large.
TEST(MainWindow, HotSpotsBetAndSpin) {
  const struct {
    QPoint point;  // in the machine's pixels
    Qt::MouseButton button;
    Effect effect;
  } cases[] = {
      {{300, 20}, Qt::LeftButton, Effect::Bet},       {{270, 0}, Qt::LeftButton, Effect::Bet},
      {{334, 48}, Qt::LeftButton, Effect::Bet},       {{416, 160}, Qt::LeftButton, Effect::Spin},
      {{384, 128}, Qt::LeftButton, Effect::Spin},     {{448, 192}, Qt::LeftButton, Effect::Spin},
      {{449, 160}, Qt::LeftButton, Effect::Nothing},  {{416, 193}, Qt::LeftButton, Effect::Nothing},
      {{200, 300}, Qt::LeftButton, Effect::Nothing},  {{300, 20}, Qt::RightButton, Effect::Nothing},
      {{416, 160}, Qt::RightButton, Effect::Nothing},
  };
  for (const int scale : {1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(scale);
      AppFixture app;
      BrainSpn& w = app.window();
      w.show();
      w.resize(564 * scale, w.menuBar()->height() + 527 * scale);
      ASSERT_EQ(w.view().size(), QSize(564 * scale, 527 * scale));
      PlaceBet(app.game());
      // The middle of the machine's pixel, where the view shows it.
      const QPoint point = c.point * scale + QPoint(scale / 2, scale / 2);
      QWidget* target = At(w, point);
      QWidget* receiver = target != nullptr ? target : &w.view();
      QTest::mouseClick(receiver, c.button, {}, receiver->mapFrom(&w.view(), point));
      const GameState& s = app.state();
      EXPECT_EQ(s.spinCount, c.effect == Effect::Spin ? 1 : 0) << c.point.x() << "," << c.point.y();
      EXPECT_EQ(s.wager, c.effect == Effect::Bet ? 2.0f : c.effect == Effect::Spin ? 0.0f : 1.0f);
      EXPECT_TRUE(app.recorder.messages.empty());
    }
  }
}

// Return and keypad Enter spin; B (with any shift state) and the right Super key bet; other keys
// do nothing.
TEST(MainWindow, KeysBetAndSpin) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Effect effect;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, Effect::Spin},   {Qt::Key_Enter, Qt::KeypadModifier, Effect::Spin},
      {Qt::Key_B, Qt::NoModifier, Effect::Bet},         {Qt::Key_B, Qt::ShiftModifier, Effect::Bet},
      {Qt::Key_Super_R, Qt::NoModifier, Effect::Bet},   {Qt::Key_Super_L, Qt::NoModifier, Effect::Nothing},
      {Qt::Key_Space, Qt::NoModifier, Effect::Nothing}, {Qt::Key_S, Qt::NoModifier, Effect::Nothing},
  };
  for (const auto& c : cases) {
    AppFixture app;
    app.window().show();
    PlaceBet(app.game());
    QTest::keyClick(&app.window().view(), c.key, c.modifiers);
    const GameState& s = app.state();
    EXPECT_EQ(s.spinCount, c.effect == Effect::Spin ? 1 : 0) << c.key;
    EXPECT_EQ(s.wager, c.effect == Effect::Bet ? 2.0f : c.effect == Effect::Spin ? 0.0f : 1.0f) << c.key;
    EXPECT_EQ(s.lastWager, c.effect == Effect::Spin ? 1.0f : 0.0f) << c.key;
  }
}

// The first B press of a game stakes $1 from the 500 credits of a new game.
TEST(MainWindow, BPressStakesOneDollar) {
  AppFixture app;
  app.window().show();
  QTest::keyClick(&app.window().view(), Qt::Key_B);
  EXPECT_EQ(app.state().wager, 1.0f);
  EXPECT_EQ(app.state().credits, 499.0f);
}

// Leaf actions of a menu, recursively.
void Leaves(QMenu& menu, std::vector<QAction*>& out) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    out.push_back(action);
    if (action->menu() != nullptr) Leaves(*action->menu(), out);
  }
}

// While the reels roll, File, Options, Bank and Help and everything in them are disabled, so even a
// shortcut cannot reach a locked command; Auto Play stays usable. Idle again, all is back.
TEST(MainWindow, MenusLockDuringASpin) {
  AppFixture app;
  BrainSpn& w = app.window();
  MainMenus& m = app.menus();
  m.mnuQuickHelp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w.view(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_FALSE(app.state().quickHelp) << "the shortcut works while idle";

  std::vector<QAction*> locked;
  for (QMenu* menu : {m.fileMenu, m.optionsMenu, m.bankMenu, m.helpMenu}) {
    locked.push_back(menu->menuAction());
    Leaves(*menu, locked);
  }
  bool checked = false;
  app.pump.onWait = [&] {
    if (checked) return;
    checked = true;
    for (QAction* action : locked) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(m.autoPlayMenu->menuAction()->isEnabled());
    EXPECT_TRUE(m.mnuAuto->isEnabled());
    QTest::keyClick(&w.view(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(app.state().quickHelp) << "a locked shortcut ran";
    m.mnuAuto->trigger();  // switched on mid-spin, then off again
    m.mnuAuto->trigger();
  };
  QTest::keyClick(&w.view(), Qt::Key_B);
  QTest::keyClick(&w.view(), Qt::Key_Return);
  ASSERT_TRUE(checked);
  EXPECT_EQ(app.state().spinCount, 1);
  EXPECT_FALSE(app.state().autoSpin);
  for (QAction* action : locked) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
  QTest::keyClick(&w.view(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(app.state().quickHelp);
}

// Return, B and clicks during the roll are refused and not remembered; afterwards Return spins.
TEST(MainWindow, InputDuringTheRollIsIgnored) {
  AppFixture app;
  BrainSpn& w = app.window();
  w.show();
  int pressed = 0;
  app.pump.onWait = [&] {
    if (pressed++ > 2) return;
    QTest::keyClick(&w.view(), Qt::Key_Return);
    QTest::keyClick(&w.view(), Qt::Key_B);
    QTest::mouseClick(At(w, {416, 160}), Qt::LeftButton);
  };
  QTest::keyClick(&w.view(), Qt::Key_B);
  QTest::keyClick(&w.view(), Qt::Key_Return);
  EXPECT_GT(pressed, 2);
  EXPECT_EQ(app.state().spinCount, 1);
  EXPECT_EQ(app.state().wager, 0.0f);
  EXPECT_EQ(app.state().lastWager, 1.0f);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.state().spinCount, 1);

  app.pump.onWait = nullptr;
  QTest::keyClick(&w.view(), Qt::Key_Return);
  EXPECT_EQ(app.state().spinCount, 2);
}

// The third spin of the run hides the hints even when the player has just shown them; later spins
// leave the player's choice alone.
TEST(MainWindow, QuickHelpGoesAfterTheThirdSpin) {
  AppFixture app;
  BrainSpn& w = app.window();
  w.show();
  auto spin = [&] { QTest::keyClick(&w.view(), Qt::Key_Return); };
  auto shown = [&] {
    const bool visible = w.imgSpin().isVisible();
    EXPECT_EQ(w.imgBet().isVisible(), visible);
    EXPECT_EQ(app.menus().mnuQuickHelp->isChecked(), visible);
    EXPECT_EQ(app.state().quickHelp, visible);
    return visible;
  };
  QTest::keyClick(&w.view(), Qt::Key_B);
  spin();
  spin();
  EXPECT_TRUE(shown());
  w.ToggleQuickHelp();
  w.ToggleQuickHelp();
  spin();
  EXPECT_EQ(app.state().spinCount, 3);
  EXPECT_FALSE(shown());
  app.menus().mnuQuickHelp->trigger();
  spin();
  spin();
  EXPECT_EQ(app.state().spinCount, 5);
  EXPECT_TRUE(shown());
}

// Closing the window in the middle of the reel loop ends the spin at once, leaves every object in
// place and tells the program to end.
TEST(MainWindow, ClosingMidSpinUnwinds) {
  AppFixture app;
  BrainSpn& w = app.window();
  w.show();
  app.pump.onWait = [&] {
    if (app.pump.waits == 5) w.close();
  };
  QTest::keyClick(&w.view(), Qt::Key_B);
  QTest::keyClick(&w.view(), Qt::Key_Return);
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(app.pump.waits, 5);
  EXPECT_LE(app.pump.waitsAfterClose, 1);
  EXPECT_TRUE(app.parts->pump.Closing());
  EXPECT_EQ(app.state().spinReady, 0);  // never settled: the program is ending
}

// File > Quit closes the window without a question.
TEST(MainWindow, QuitCloses) {
  AppFixture app;
  app.window().show();
  app.menus().mnuQuit->trigger();
  EXPECT_TRUE(app.window().closed());
  EXPECT_FALSE(app.window().isVisible());
  EXPECT_TRUE(app.recorder.messages.empty());
}

}  // namespace
}  // namespace brainspin::testing

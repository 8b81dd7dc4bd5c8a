// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows follows the state at once: after a menu command, a digit colour change
// (no fringe of the old colour), a dialog closing over the machine, and around a window made
// larger than its size.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLayout>
#include <QTest>
#include <functional>

#include "state/model/machine_layout.h"
#include "state/rules/money.h"
#include "support/app_fixture.h"

namespace brainspin::testing {
namespace {

struct ScreenApp {
  ScreenApp() {
    app.parts->bannerTimer.stop();  // the banner strip stays as the last repaint left it
    app.window().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&app.window()));
  }
  AppFixture app;
};

// Each command that changes what the machine shows leaves the screen as a repaint would draw it.
TEST(ScreenTruth, MenuCommandsShowTheirChangeAtOnce) {
  ScreenApp t;
  MainMenus& m = t.app.menus();
  const struct {
    const char* what;
    std::function<void()> run;
  } commands[] = {
      {"Borrow $1000", [&] { m.mnuBorrow[0]->trigger(); }},
      {"Bet Amount $5", [&] { m.mnuBet[0]->trigger(); }},
      {"Bet Amount $2", [&] { m.mnuBet[1]->trigger(); }},
      {"Slot Only", [&] { m.mnuMode[0]->trigger(); }},
      {"Slot and Trivia", [&] { m.mnuMode[1]->trigger(); }},
      {"Digit Colors Red", [&] { m.mnuDigits[4]->trigger(); }},
      {"Digit Colors White", [&] { m.mnuDigits[5]->trigger(); }},
      {"Digit Colors Blue", [&] { m.mnuDigits[0]->trigger(); }},
      {"Digit Colors Yellow", [&] { m.mnuDigits[6]->trigger(); }},
      {"Digit Colors Cyan", [&] { m.mnuDigits[1]->trigger(); }},
      {"Digit Colors Purple", [&] { m.mnuDigits[3]->trigger(); }},
      {"Digit Colors Green", [&] { m.mnuDigits[2]->trigger(); }},
      {"Spin Speed Slow", [&] { m.mnuSpeed[3]->trigger(); }},
      {"Auto Spin", [&] { m.mnuAuto->trigger(); }},
  };
  for (const auto& c : commands) {
    c.run();
    EXPECT_TRUE(t.app.ScreenIsCurrent()) << c.what;
  }
}

// A dialog of the window going away repaints the machine beneath it, as a paint does: a change
// made while it was open shows.
TEST(ScreenTruth, ClosingADialogRepaintsTheMachine) {
  ScreenApp t;
  QDialog dialog(&t.app.window());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  t.app.state().credits = StoreMoney(1234.5);
  EXPECT_FALSE(t.app.ScreenIsCurrent());
  dialog.hide();
  EXPECT_TRUE(t.app.ScreenIsCurrent());
}

// A window manager that ignores the fixed size shows the machine's grey around the screen.
TEST(ScreenTruth, ALargerWindowIsGreyAroundTheMachine) {
  ScreenApp t;
  BrainSpn& w = t.app.window();
  w.layout()->setSizeConstraint(QLayout::SetNoConstraint);
  w.setMinimumSize(0, 0);
  w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w.resize(w.width() + 100, w.height() + 80);
  const QImage shown = w.grab().toImage();
  ASSERT_GE(shown.width(), 600);
  for (const QPoint p : {QPoint(shown.width() - 5, shown.height() - 5), QPoint(shown.width() - 40, 200),
                         QPoint(100, shown.height() - 10)}) {
    EXPECT_EQ(shown.pixel(p), 0xFF808080u) << p.x() << "," << p.y();
  }
}

// After a spin the lever rests whole: its climb back copies none of the bar away.
TEST(ScreenTruth, TheLeverIsWholeAfterASpin) {
  ScreenApp t;
  const QRect lever(layout::kLever.x, layout::kLever.y, layout::kLever.width, layout::kLever.height);
  for (int spin = 0; spin < 3; ++spin) {
    QTest::keyClick(&t.app.window(), Qt::Key_B);
    QTest::keyClick(&t.app.window(), Qt::Key_Return);
    if (t.app.parts->questionPanel != nullptr && t.app.parts->questionPanel->isVisible()) break;
    const auto [shown, current] = t.app.ShownAndCurrent(lever);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != current.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "spin " << spin + 1;
  }
}

}  // namespace
}  // namespace brainspin::testing

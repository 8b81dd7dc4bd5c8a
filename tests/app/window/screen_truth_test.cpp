// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows follows the state at once: after a menu command, a digit colour change
// (no fringe of the old colour), a dialog closing over the machine, and around a window made
// larger than its size.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <functional>

#include "platform/picture_presenter.h"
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

// The largest difference of one channel between two pictures of one size, over `area`.
int LargestDifference(const QImage& a, const QImage& b, const QRect& area) {
  int largest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max(
          {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

// A window made larger shows the machine, its pictures with it, as large as fits with its
// proportions, centred, on the window's grey: the game's own picture scaled by the presenter,
// square blocks at twice its size and evenly smoothed at an uneven size.
TEST(ScreenTruth, ALargerWindowShowsTheMachineScaled) {
  ScreenApp t;
  BrainSpn& w = t.app.window();
  const struct {
    QSize view;
    qreal ratio;
    QPoint origin;
    int tolerance;
  } cases[] = {
      {{1128, 1054}, 2, {0, 0}, 0},
      {{1300, 1054}, 2, {86, 0}, 0},
      {{700, 620}, 620.0 / 527, {18, 0}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view.width());
    w.resize(c.view + QSize(0, w.menuBar()->height()));
    ASSERT_EQ(w.view().size(), c.view);
    EXPECT_DOUBLE_EQ(w.view().fit().ratio, c.ratio);
    EXPECT_EQ(w.view().fit().origin, c.origin);
    const QImage shown = w.view().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(c.view, QImage::Format_RGB32);
    expected.fill(QColor::fromRgb(layout::kWindowBackground));
    QPainter painter(&expected);
    painter.translate(c.origin);
    painter.scale(c.ratio, c.ratio);
    PresentPicture(painter, w.view().ComposedPicture(), QRect(0, 0, 564, 527), c.ratio);
    painter.end();
    EXPECT_LE(LargestDifference(shown, expected, shown.rect()), c.tolerance);
    // The margins are the window's grey.
    EXPECT_EQ(shown.pixel(c.view.width() - 1, c.view.height() - 1), layout::kWindowBackground);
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

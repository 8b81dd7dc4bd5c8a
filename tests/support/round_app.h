// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wired program with a small question bank, and the reels made to win the row a test names.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "engine/pay_line.h"
#include "state/model/mode_tables.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"

namespace brainspin::testing {

// Category 1 a multiple-choice question with markup and "&" in it, 2 a true/false question, 3
// empty, 4 to 6 one question each.
inline std::string RoundBank() {
  return BankHeader("Round Set", {"  1", "  1", "  0", "  1", "  1", "  1"}) +
         BankRecord("Is <b>Mars</b> red & dusty?", "Mars", "Venus", "Jupiter", "Saturn") +
         BankRecord("Paris is in France.", "True", "", "T/F", "") + BankRecord("Question four") +
         BankRecord("Question five") + BankRecord("Question six");
}

// The reels come to rest on `stops`, as the end of a spin's schedule leaves them: the rest stops
// and the rest frame that the window shows.
inline void RestOn(GameState& s, const std::array<int16_t, kReelCount>& stops) {
  s.reelStops = stops;
  for (size_t r = 0; r < stops.size(); ++r)
    s.reelFrames[kRestFrame][r].offset = static_cast<int16_t>(stops[r] * kStripPitch);
}

struct RoundApp {
  RoundApp() : app(AppOptions::WithFiles([](QTemporaryDir& dir) { WriteGameSet(dir, "ROUNDSE", RoundBank()); })) {
    app.window().show();
    app.window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app.window()));
  }

  // The reels will rest on wild, wild and symbol k of reel 2: a win on row k, category k - 1.
  void WinOnRow(int16_t k) {
    const GameState& s = app.state();
    const auto wild = std::find(s.reelStrip.begin(), s.reelStrip.end(), kWild) - s.reelStrip.begin();
    const auto third = std::find(s.categoryStrip.begin(), s.categoryStrip.end(), k) - s.categoryStrip.begin();
    ASSERT_LT(wild, kStopCount);
    ASSERT_LT(third, kStopCount);
    const auto stops =
        std::array<int16_t, 3>{static_cast<int16_t>(wild), static_cast<int16_t>(wild), static_cast<int16_t>(third)};
    app.pump.onWait = [this, stops] { RestOn(app.state(), stops); };
  }

  // The reels will rest where the pay line wins nothing.
  void LoseNextSpin() {
    GameState probe = app.state();
    for (int16_t a = 0; a < kStopCount; ++a) {
      for (int16_t b = 0; b < kStopCount; ++b) {
        probe.reelStops = {a, b, b};
        if (!FindPayRow(ReadPayLine(probe), probe.gameMode)) {
          const auto stops = probe.reelStops;
          app.pump.onWait = [this, stops] { RestOn(app.state(), stops); };
          return;
        }
      }
    }
    FAIL() << "no losing stops";
  }

  // A key as the player presses it: to the widget that has the keyboard focus.
  void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), &app.window());
    QTest::keyClick(focus, key);
  }

  void Spin() {
    Press(Qt::Key_B);
    Press(Qt::Key_Return);
  }

  QuestionPanel& panel() { return *app.parts->questionPanel; }
  // The panel is made when the first question opens.
  bool PanelShown() const { return app.parts->questionPanel != nullptr && app.parts->questionPanel->isVisible(); }
  std::string Answer(int row) { return panel().labAnswer(row)->text().trimmed().toStdString(); }
  int RowOf(const std::string& answer) {
    for (int row = 0; row < kAnswerRows; ++row) {
      if (Answer(row) == answer) return row;
    }
    return -1;
  }
  bool MenusLocked() {
    const MainMenus& m = app.menus();
    for (QMenu* menu : {m.fileMenu, m.optionsMenu, m.bankMenu, m.helpMenu}) {
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) return false;
      }
      if (menu->menuAction()->isEnabled()) return false;
    }
    return m.mnuAuto->isEnabled();
  }
  bool MenusOpen() {
    const MainMenus& m = app.menus();
    for (QMenu* menu : {m.fileMenu, m.optionsMenu, m.bankMenu, m.helpMenu}) {
      if (!menu->menuAction()->isEnabled() || !menu->actions().front()->isEnabled()) return false;
    }
    return true;
  }

  AppFixture app;
};

}  // namespace brainspin::testing

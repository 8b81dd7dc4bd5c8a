// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program at start-up and on File > New Game, over real game directories.
#include <gtest/gtest.h>

#include <QTest>

#include "render/app_pictures.h"
#include "render/led_counter.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"

namespace brainspin::testing {
namespace {

constexpr int kReelWidth = 64;
constexpr int kReelHeight = 132;

AppOptions BundledSets() {
  return AppOptions::WithFiles([](QTemporaryDir& dir) { CopyBundledFiles(dir); });
}

// Reel r's window on the screen, as the resting frame places it.
QRect ReelWindow(const GameState& s, int reel) {
  const ReelFrame& rest = s.reelFrames[kRestFrame][static_cast<size_t>(reel)];
  return {rest.x, rest.y, kReelWidth, kReelHeight};
}

// True when reel r's window shows `strip` at the resting offset. The red pay line crosses the
// windows half way down, so the rows around it are left out.
bool ReelShows(const Surface& screen, const GameState& s, int reel, const Surface& strip) {
  const QRect window = ReelWindow(s, reel);
  const int offset = s.reelFrames[kRestFrame][static_cast<size_t>(reel)].offset;
  const int payline = s.reelTop + 66;
  for (int y = 0; y < kReelHeight; ++y) {
    if (std::abs(window.y() + y - payline) <= 3) continue;
    for (int x = 0; x < kReelWidth; ++x) {
      if (screen.Pixel(window.x() + x, window.y() + y) != strip.Pixel(x, offset + y)) return false;
    }
  }
  return true;
}

// True when the counter at (x, y) shows `value` exactly as the LED cells of the digit strip in use
// draw it.
bool CounterShows(const Surface& screen, const Graphics& graphics, int x, int y, int positions, float value) {
  const std::vector<LedCell> cells = CounterCells(value, positions);
  const int width = cells.back().dx + LedGlyphWidth(cells.back().glyph);
  Surface expected(width, kDigitCellHeight, 0xFFFF00FF);
  DrawLedCells(expected, 0, 0, cells, graphics.Digits(), graphics.DigitsDash());
  return Area(screen, {x, y, width, kDigitCellHeight}) == expected.image();
}

struct CounterCase {
  const char* name;
  int x, y, positions;
  float GameState::*field;
};
constexpr CounterCase kCounters[] = {{"credits", 89, 52, 5, &GameState::credits},
                                     {"wager", 265, 52, 2, &GameState::wager},
                                     {"bonus pool", 450, 211, 4, &GameState::bonusPool}};

// After a lost spin the wager counter goes on showing the stake, so it can be left out.
void ExpectCountersShowState(AppFixture& app, bool withWager = true) {
  for (const auto& c : kCounters) {
    if (!withWager && c.field == &GameState::wager) continue;
    EXPECT_TRUE(
        CounterShows(app.window().screenSurface(), app.parts->graphics, c.x, c.y, c.positions, app.state().*c.field))
        << c.name << " " << app.state().*c.field;
  }
}

// With the bundled sets the first title alphabetically is loaded and the machine is drawn from it.
TEST(WiredStartUp, LoadsTheFirstBundledSet) {
  AppFixture app(BundledSets());
  BrainSpn& w = app.window();
  const GameState& s = app.state();
  const Graphics& graphics = app.parts->graphics;

  ASSERT_EQ(w.gameEntryCaptions(),
            (std::vector<std::string>{"Cabinet of Wonders", "Explorer's Almanac", "General Knowledge"}));
  ASSERT_EQ(app.menus().mnuGames.size(), 3u);
  EXPECT_EQ(app.menus().mnuGames[0]->text().toStdString(), "&Cabinet of Wonders");
  EXPECT_EQ(app.menus().mnuGames[1]->text().toStdString(), "&Explorer's Almanac");
  EXPECT_EQ(app.menus().mnuGames[2]->text().toStdString(), "&General Knowledge");
  EXPECT_EQ(w.windowTitle().toStdString(), "Brainspin: Cabinet of Wonders");
  EXPECT_EQ(s.setStem, "WONDERS");
  EXPECT_EQ(s.credits, 500.0f);
  EXPECT_EQ(s.bonusPool, 100.0f);
  EXPECT_GT(s.totalQuestions, 0);
  EXPECT_TRUE(app.recorder.messages.empty());

  EXPECT_EQ(w.lamp().picture(), LampPicture(graphics, 0));
  EXPECT_NE(LampPicture(graphics, 0), LampPicture(graphics, 1));
  EXPECT_EQ(w.lamp().pos(), QPoint(32, 4));
  EXPECT_EQ(w.titlePicture().picture(), TitlePicture(graphics));
  EXPECT_FALSE(w.titlePicture().picture().isNull());

  ExpectCountersShowState(app);
  EXPECT_EQ(s.gameMode, GameMode::SlotAndTrivia);
  const Surface& screen = w.screenSurface();
  EXPECT_TRUE(ReelShows(screen, s, 0, graphics.SlotWheel()));
  EXPECT_TRUE(ReelShows(screen, s, 1, graphics.SlotWheel()));
  EXPECT_TRUE(ReelShows(screen, s, 2, graphics.ThirdWheel()));
  EXPECT_FALSE(ReelShows(screen, s, 2, graphics.SlotWheel())) << "the two strips must differ to tell them apart";

  // Slot Only draws all three reels from the one strip.
  app.menus().mnuMode[0]->trigger();
  EXPECT_TRUE(ReelShows(screen, s, 2, graphics.SlotWheel()));
}

// Choosing the other title starts a new game with its symbols; the staked wager stays on the table.
TEST(WiredStartUp, ChoosingTheOtherSetStartsANewGame) {
  AppFixture app(BundledSets());
  BrainSpn& w = app.window();
  const GameState& s = app.state();
  w.show();
  const QImage wondersReel = Area(w.screenSurface(), ReelWindow(s, 0));
  QTest::keyClick(&w.view(), Qt::Key_B);
  ASSERT_EQ(s.credits, 499.0f);

  app.menus().mnuGames[2]->trigger();
  EXPECT_EQ(w.windowTitle().toStdString(), "Brainspin: General Knowledge");
  EXPECT_EQ(s.setStem, "GENERAL");
  EXPECT_EQ(s.credits, 500.0f);
  EXPECT_EQ(s.bonusPool, 100.0f);
  EXPECT_EQ(s.wager, 1.0f);
  EXPECT_NE(Area(w.screenSurface(), ReelWindow(s, 0)), wondersReel);
  EXPECT_TRUE(ReelShows(w.screenSurface(), s, 0, app.parts->graphics.SlotWheel()));
  ExpectCountersShowState(app);
  EXPECT_TRUE(app.recorder.messages.empty());

  app.menus().mnuGames[1]->trigger();
  EXPECT_EQ(s.setStem, "EXPLORE");
  EXPECT_NE(Area(w.screenSurface(), ReelWindow(s, 0)), wondersReel);
  app.menus().mnuGames[0]->trigger();
  EXPECT_EQ(Area(w.screenSurface(), ReelWindow(s, 0)), wondersReel);
}

// Without any bank the machine plays with its own symbols and says nothing.
TEST(WiredStartUp, PlaysWithoutGameSets) {
  AppFixture app;
  BrainSpn& w = app.window();
  const GameState& s = app.state();
  ASSERT_EQ(app.menus().mnuGames.size(), 1u);
  EXPECT_EQ(app.menus().mnuGames[0]->text().toStdString(), "<&empty>");
  EXPECT_EQ(w.windowTitle().toStdString(), "Brainspin: <empty>");
  EXPECT_EQ(s.credits, 500.0f);
  EXPECT_TRUE(s.setStem.empty());
  ExpectCountersShowState(app);
  EXPECT_TRUE(ReelShows(w.screenSurface(), s, 0, app.parts->graphics.SlotWheel()));

  w.show();
  QTest::keyClick(&w.view(), Qt::Key_B);
  EXPECT_EQ(s.wager, 1.0f);
  EXPECT_EQ(s.credits, 499.0f);
  QTest::keyClick(&w.view(), Qt::Key_Return);
  EXPECT_EQ(s.spinCount, 1);
  EXPECT_EQ(s.spinReady, 1);
  EXPECT_EQ(s.wager, 0.0f);
  EXPECT_GE(s.credits, 499.0f);
  ExpectCountersShowState(app, /*withWager=*/s.credits > 499.0f);  // a win redraws the counters
  EXPECT_TRUE(app.recorder.messages.empty());
  EXPECT_TRUE(app.menus().fileMenu->isEnabled());
}

// A bank that cannot be trusted is refused with a message naming it; the game in play goes on.
TEST(WiredStartUp, DamagedBankLeavesTheGameInPlay) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"SHORTER.QBK", Pad("Zulu Short", 100)},
      {"TOOMANY.QBK", BankWithCounts("Zebra Truncated", {5, 5, 5, 5, 5, 5}).substr(0, 288 + 193 * 3)},
  };
  for (const auto& c : cases) {
    AppFixture app(AppOptions::WithFiles([&](QTemporaryDir& dir) {
      WriteGameSet(dir, "ALPHSET", BankWithCounts("Alpha", {2, 0, 0, 0, 0, 0}));
      WriteGameFile(dir, c.name, c.bytes);
    }));
    BrainSpn& w = app.window();
    const GameState& s = app.state();
    ASSERT_EQ(s.setStem, "ALPHSET") << c.name;
    ASSERT_TRUE(app.recorder.messages.empty()) << app.recorder.messages[0];
    w.show();
    QTest::keyClick(&w.view(), Qt::Key_B);
    const std::string title = w.windowTitle().toStdString();
    ASSERT_EQ(app.menus().mnuGames.size(), 2u);

    app.menus().mnuGames[1]->trigger();
    ASSERT_EQ(app.recorder.messages.size(), 1u) << c.name;
    EXPECT_EQ(app.recorder.messages[0].rfind("Game Set Not Loaded|", 0), 0u);
    EXPECT_NE(app.recorder.messages[0].find(c.name), std::string::npos) << app.recorder.messages[0];
    EXPECT_EQ(s.credits, 499.0f);
    EXPECT_EQ(s.wager, 1.0f);
    EXPECT_EQ(s.setStem, "ALPHSET");
    EXPECT_EQ(w.windowTitle().toStdString(), title);
    EXPECT_EQ(title, "Brainspin: Alpha");
    ExpectCountersShowState(app);
  }
}

// When the only bank is damaged, start-up says so and the machine plays as with no set at all:
// a new game's money and the game's own symbols, never the empty reel tables of no mode.
TEST(WiredStartUp, DamagedOnlyBankStartsWithoutASet) {
  AppFixture app(AppOptions::WithFiles([](QTemporaryDir& dir) {
    WriteGameSet(dir, "BROKENS", BankWithCounts("Broken", {9, 0, 0, 0, 0, 0}).substr(0, 300));
  }));
  BrainSpn& w = app.window();
  const GameState& s = app.state();
  ASSERT_EQ(app.recorder.messages.size(), 1u);
  EXPECT_NE(app.recorder.messages[0].find("BROKENS.QBK"), std::string::npos);
  EXPECT_EQ(w.windowTitle().toStdString(), "Brainspin: <empty>");
  EXPECT_TRUE(s.setFilePath.empty());
  EXPECT_EQ(s.credits, 500.0f);
  EXPECT_EQ(s.maxWager, 50.0f);
  EXPECT_NE(s.reelStrip, decltype(s.reelStrip){}) << "the reels of the mode are installed";
  ExpectCountersShowState(app);

  // Choosing the damaged entry again changes nothing of the game in play.
  w.show();
  QTest::keyClick(&w.view(), Qt::Key_B);
  app.menus().mnuGames[0]->trigger();
  EXPECT_EQ(app.recorder.messages.size(), 2u);
  EXPECT_EQ(s.credits, 499.0f);
  EXPECT_EQ(s.wager, 1.0f);
}

// A damaged bank listed first is reported once at start-up, and the game starts on the next set.
TEST(WiredStartUp, DamagedFirstBankGivesWayToTheNextSet) {
  AppFixture app(AppOptions::WithFiles([](QTemporaryDir& dir) {
    WriteGameSet(dir, "AAAAAAA", BankWithCounts("Aardvark", {9, 0, 0, 0, 0, 0}).substr(0, 300));
    WriteGameSet(dir, "BETASET", BankWithCounts("Beta", {2, 0, 0, 0, 0, 0}));
  }));
  const GameState& s = app.state();
  ASSERT_EQ(app.recorder.messages.size(), 1u);
  EXPECT_NE(app.recorder.messages[0].find("AAAAAAA.QBK"), std::string::npos);
  EXPECT_EQ(app.window().windowTitle().toStdString(), "Brainspin: Beta");
  EXPECT_EQ(s.setStem, "BETASET");
  EXPECT_EQ(s.credits, 500.0f);
  ExpectCountersShowState(app);
}

// With no set at all, a later File > New Game > "<empty>" changes the caption only: the game in
// play keeps its money and its stake.
TEST(WiredStartUp, EmptyEntryLaterChangesTheCaptionOnly) {
  AppFixture app;
  BrainSpn& w = app.window();
  GameState& s = app.state();
  w.show();
  QTest::keyClick(&w.view(), Qt::Key_B);
  app.menus().mnuBorrow[4]->trigger();
  ASSERT_EQ(s.credits, 549.0f);
  w.setWindowTitle(QStringLiteral("something else"));
  app.menus().mnuGames[0]->trigger();
  EXPECT_EQ(w.windowTitle().toStdString(), "Brainspin: <empty>");
  EXPECT_EQ(s.credits, 549.0f);
  EXPECT_EQ(s.wager, 1.0f);
}

}  // namespace
}  // namespace brainspin::testing

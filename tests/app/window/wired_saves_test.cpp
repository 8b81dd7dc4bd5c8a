// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games through File > Save and File > Load of the wired program, with the dialog replaced.
#include <gtest/gtest.h>

#include <QTest>

#include "app/window/machine_accessibility.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"

namespace brainspin::testing {
namespace {

// Answers the LoadSave dialog as a player would: saves under `name` in save mode, picks `slot` in
// load mode.
class FakeLoadSavePrompt final : public LoadSavePrompt {
 public:
  int16_t slot = 0;
  std::string name;
  std::vector<std::string> captions;
  SlotNames lastNames;

  int16_t Run(const std::string& caption, const SlotNames& names, const SaveAction& writeSavedGame) override {
    captions.push_back(caption);
    lastNames = names;
    if (caption == kSaveCaption) {
      writeSavedGame(slot, name);
      return -1;
    }
    return slot;
  }
};

template <size_t N>
int Checked(const std::array<QAction*, N>& group) {
  int checked = -1;
  for (size_t i = 0; i < N; ++i) {
    if (group[i]->isChecked()) {
      if (checked >= 0) return -2;  // two marks
      checked = static_cast<int>(i);
    }
  }
  return checked;
}

// Settings saved through the menus come back through the menus; money and counts come back; the
// wager on the table stays.
TEST(WiredSaves, SaveThenLoadRestoresTheGame) {
  FakeLoadSavePrompt prompt;
  prompt.slot = 3;
  prompt.name = "  My Game  ";
  AppOptions options = AppOptions::WithFiles([](QTemporaryDir& dir) {
    WriteGameSet(dir, "SAVESET", BankWithCounts("Save Set", {1, 1, 1, 1, 1, 1}));
  });
  options.loadSavePrompt = &prompt;
  AppFixture app(options);
  BrainSpn& w = app.window();
  MainMenus& m = app.menus();
  GameState& s = app.state();
  w.show();

  m.mnuBet[0]->trigger();     // $5
  m.mnuDiff[0]->trigger();    // Hard
  m.mnuDigits[6]->trigger();  // Yellow
  m.mnuSpeed[3]->trigger();   // Slow
  s.credits = 1234.5f;
  s.bonusPool = 321.25f;
  s.spinCount = 7;
  s.lastWager = 5;
  s.collected[2] = 1;
  ChooseItem(m.mnuLoadSave[1]);

  ASSERT_EQ(prompt.captions, (std::vector<std::string>{kSaveCaption}));
  const std::string file = ReadGameFile(app.dir, QStringLiteral("SAVESET.SAV"));
  ASSERT_EQ(file.size(), 4830u);
  const std::string slot = file.substr(483 * 3, 483);
  EXPECT_EQ(slot.substr(0, 40), Pad("My Game", 40));
  EXPECT_EQ(slot.substr(40, 10), Pad("1234.50", 10));
  EXPECT_EQ(slot.substr(481), "\r\n");
  EXPECT_EQ(file.substr(0, 40), Pad("Game Slot #1", 40)) << "the other slots are new ones";
  EXPECT_TRUE(app.recorder.messages.empty());

  // Another game: other settings, other money, and a wager staked.
  m.mnuBet[2]->trigger();
  m.mnuDiff[1]->trigger();
  m.mnuDigits[2]->trigger();
  m.mnuSpeed[1]->trigger();
  s.credits = 10;
  s.bonusPool = 100;
  s.spinCount = 9;
  s.lastWager = 0;
  s.collected[2] = 0;
  QTest::keyClick(&w.view(), Qt::Key_B);
  ASSERT_EQ(s.wager, 1.0f);
  const float creditsBeforeLoad = s.credits;
  ASSERT_EQ(creditsBeforeLoad, 9.0f);

  ChooseItem(m.mnuLoadSave[0]);
  ASSERT_EQ(prompt.captions.back(), kLoadCaption);
  EXPECT_EQ(prompt.lastNames[3], "My Game");
  EXPECT_EQ(s.credits, 1234.5f);
  EXPECT_EQ(s.bonusPool, 321.25f);
  EXPECT_EQ(s.spinCount, 7);
  EXPECT_EQ(s.lastWager, 5.0f);
  EXPECT_EQ(s.collected[2], 1);
  EXPECT_EQ(s.wager, 1.0f);

  const struct {
    const char* group;
    int checked;
    int expected;
  } marks[] = {{"Bet Amount", Checked(m.mnuBet), 0},
               {"Game Mode", Checked(m.mnuMode), 1},
               {"Difficulty", Checked(m.mnuDiff), 0},
               {"Digit Colors", Checked(m.mnuDigits), 6},
               {"Spin Speed", Checked(m.mnuSpeed), 3}};
  for (const auto& mark : marks) EXPECT_EQ(mark.checked, mark.expected) << mark.group;
  EXPECT_EQ(s.betAmount, 5.0f);
  EXPECT_EQ(s.frameDelay, 60);
  EXPECT_EQ(s.difficulty, Difficulty::Hard);
  EXPECT_EQ(app.parts->graphics.Digits().image(), app.parts->graphics.DigitStrip(6).image());
  EXPECT_TRUE(app.recorder.messages.empty());
  // A screen reader hears the loaded game's figures, its balance first.
  const auto* said = w.findChild<AnnouncementSpot*>(QStringLiteral("announcements"));
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(
      said->Said().toStdString().rfind("Game loaded. Credits 1,234.50, wager 1.00, bonus pool 321.25, spins 7. ", 0),
      0u)
      << said->Said().toStdString();
}

// A loaded game starts "this game" of the statement again; "all games" keeps its spins.
TEST(WiredSaves, LoadStartsThisGameAgain) {
  FakeLoadSavePrompt prompt;
  prompt.slot = 2;
  prompt.name = "Before";
  AppOptions options = AppOptions::WithFiles([](QTemporaryDir& dir) {
    WriteGameSet(dir, "SAVESET", BankWithCounts("Save Set", {1, 1, 1, 1, 1, 1}));
  });
  options.loadSavePrompt = &prompt;
  AppFixture app(options);
  MainMenus& m = app.menus();
  app.window().show();
  m.mnuMode[0]->trigger();  // Slot Only: no question follows a win
  ChooseItem(m.mnuLoadSave[1]);
  QTest::keyClick(&app.window().view(), Qt::Key_B);
  QTest::keyClick(&app.window().view(), Qt::Key_Return);
  ASSERT_EQ(app.state().spinCount, 1);
  ChooseItem(m.mnuStatement);
  EXPECT_EQ(app.dialogs.statement.thisGame.spins, 1);
  ChooseItem(m.mnuLoadSave[0]);
  ChooseItem(m.mnuStatement);
  EXPECT_EQ(app.dialogs.statement.thisGame, PlayFigures{});
  EXPECT_EQ(app.dialogs.statement.allGames.spins, 1);
}

}  // namespace
}  // namespace brainspin::testing

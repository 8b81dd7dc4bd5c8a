// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/saved_games_fixture.h"

namespace brainspin::testing {
namespace {

using Calls = std::vector<std::string>;

// A game that differs from a fresh one in everything a slot holds and in what it must not touch.
void MakeOddGame(GameState& s) {
  s.credits = 77;
  s.bonusPool = 5;
  s.spinCount = 9;
  s.lastWager = 4;
  s.collected = {0, 1, 1, 1, 1, 1, 1};
  s.wager = 6;
  s.maxWager = 50;
  s.questionUsed = {1, 0, 1};
  s.soundOn = 0;
  s.bannerOn = false;
  s.quickHelp = false;
  s.autoSpin = true;
  s.bannerText = "Welcome";
  s.betItem = 0;
  s.gameMode = GameMode::SlotOnly;
  s.difficulty = Difficulty::Hard;
  s.digitColor = 5;
  s.speedItem = 3;
}

// Loading a slot never saved gives a fresh game with "$2", Slot and Trivia, Easy, green digits and
// Fast, restored through the menu handlers after the money; the staked wager and everything a
// slot does not hold stay as they were.
TEST_F(SavedGamesTest, NeverSavedSlotGivesAFreshGame) {
  MakeOddGame(state);
  const GameState before = state;
  ScriptedPrompt prompt;
  prompt.script = [](const LoadSavePrompt::SaveAction&) { return int16_t{3}; };
  saves.OpenLoadSaveDialog(0, prompt);

  EXPECT_EQ(prompt.caption, "Load a Game");
  EXPECT_EQ(prompt.names[3], "Game Slot #4");
  EXPECT_EQ(saves.loadChoice(), 3);
  EXPECT_EQ(handlers.calls, (Calls{"bet 1", "mode 1", "difficulty 1", "digits 2", "speed 1"}));
  EXPECT_FLOAT_EQ(handlers.creditsAtFirstCall, 500);
  EXPECT_FLOAT_EQ(state.credits, 500);
  EXPECT_FLOAT_EQ(state.bonusPool, 100);
  EXPECT_EQ(state.spinCount, 0);
  EXPECT_FLOAT_EQ(state.lastWager, 0);
  EXPECT_EQ(state.collected, (std::array<int16_t, 7>{}));
  EXPECT_FLOAT_EQ(state.wager, before.wager);
  EXPECT_FLOAT_EQ(state.maxWager, before.maxWager);
  EXPECT_EQ(state.questionUsed, before.questionUsed);
  EXPECT_EQ(state.soundOn, before.soundOn);
  EXPECT_EQ(state.bannerOn, before.bannerOn);
  EXPECT_EQ(state.quickHelp, before.quickHelp);
  EXPECT_EQ(state.autoSpin, before.autoSpin);
  EXPECT_EQ(state.bannerText, before.bannerText);
  EXPECT_EQ(state.setStem, before.setStem);
}

// What was saved comes back: money, counts, collection and settings.
TEST_F(SavedGamesTest, SaveThenLoadRestoresTheGame) {
  MakeOddGame(state);
  state.credits = 1234.56f;
  state.bonusPool = 321.5f;
  state.collected = {0, 1, 0, 0, 1, 0, 1};
  ASSERT_TRUE(saves.EnsureSaveFile());
  ASSERT_TRUE(saves.WriteSavedGame(9, "Tenth"));
  const GameState saved = state;

  state.credits = 1;
  state.bonusPool = 2;
  state.spinCount = 3;
  state.lastWager = 1;
  state.collected = {};
  state.betItem = 2;
  state.digitColor = 0;
  state.speedItem = 0;
  ASSERT_TRUE(saves.LoadSavedGame(9));
  EXPECT_FLOAT_EQ(state.credits, saved.credits);
  EXPECT_FLOAT_EQ(state.bonusPool, saved.bonusPool);
  EXPECT_EQ(state.spinCount, saved.spinCount);
  EXPECT_FLOAT_EQ(state.lastWager, saved.lastWager);
  EXPECT_EQ(state.collected, saved.collected);
  EXPECT_EQ(handlers.calls, (Calls{"bet 0", "mode 0", "digits 5", "speed 3"}));
}

// The difficulty is restored only with Slot and Trivia; a Slot Only game keeps the current one.
TEST_F(SavedGamesTest, DifficultyComesBackOnlyWithTrivia) {
  const struct {
    GameMode mode;
    Difficulty difficulty;
    Calls modeCalls;
    Difficulty afterLoad;
  } cases[] = {
      {GameMode::SlotOnly, Difficulty::Hard, {"mode 0"}, Difficulty::Easy},
      {GameMode::SlotOnly, Difficulty::Easy, {"mode 0"}, Difficulty::Hard},
      {GameMode::SlotAndTrivia, Difficulty::Hard, {"mode 1", "difficulty 0"}, Difficulty::Hard},
      {GameMode::SlotAndTrivia, Difficulty::Easy, {"mode 1", "difficulty 1"}, Difficulty::Easy},
  };
  ASSERT_TRUE(saves.EnsureSaveFile());
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.difficulty));
    state.gameMode = c.mode;
    state.difficulty = c.difficulty;
    ASSERT_TRUE(saves.WriteSavedGame(5, "Mode"));
    state.gameMode = c.mode == GameMode::SlotOnly ? GameMode::SlotAndTrivia : GameMode::SlotOnly;
    state.difficulty = c.difficulty == Difficulty::Hard ? Difficulty::Easy : Difficulty::Hard;
    handlers.calls.clear();
    ASSERT_TRUE(saves.LoadSavedGame(5));
    const Calls modeCalls(handlers.calls.begin() + 1, handlers.calls.end() - 2);
    EXPECT_EQ(modeCalls, c.modeCalls);
    EXPECT_EQ(state.difficulty, c.afterLoad);
  }
}

// Cancel in load mode loads nothing; save mode never loads, whatever the dialog answers.
TEST_F(SavedGamesTest, NothingChosenLoadsNothing) {
  MakeOddGame(state);
  const float credits = state.credits;
  for (const int16_t index : {int16_t{0}, int16_t{1}}) {
    ScriptedPrompt prompt;
    prompt.script = [index](const LoadSavePrompt::SaveAction&) { return index == 0 ? int16_t{-1} : int16_t{4}; };
    saves.OpenLoadSaveDialog(index, prompt);
    EXPECT_EQ(prompt.runs, 1);
  }
  EXPECT_TRUE(handlers.calls.empty());
  EXPECT_FLOAT_EQ(state.credits, credits);
  EXPECT_EQ(saves.loadChoice(), -1);
}

// A field the write does not assign (its group has no valid item) keeps what the record buffer
// last held; the reserved space is always written as spaces.
TEST_F(SavedGamesTest, UnassignedFieldKeepsTheBuffer) {
  std::string file = DefaultSaveFile();
  file.replace(483 * 6 + 79, 1, "4");                      // digit colour of slot 6
  file.replace(483 * 6 + 81, 400, std::string(400, 'x'));  // garbage in its reserved space
  WriteFile(file);
  ASSERT_TRUE(saves.LoadSavedGame(6));
  state.digitColor = 9;
  ASSERT_TRUE(saves.WriteSavedGame(8, "Copy"));
  const std::string after = FileBytes();
  EXPECT_EQ(after.substr(483 * 8 + 79, 1), "4");
  EXPECT_EQ(after.substr(483 * 8 + 81, 400), std::string(400, ' '));
}

// A short file still opens: slots it holds whole keep their names, the rest read as new slots, and
// a save makes the file whole again with the slots that were there unchanged.
TEST_F(SavedGamesTest, ShortFileReadsAndSavesWhole) {
  std::string full = DefaultSaveFile();
  for (size_t s = 0; s < 10; ++s) full.replace(483 * s, 40, "Saved" + std::to_string(s) + std::string(34, ' '));
  for (const size_t length : {size_t{0}, size_t{100}, size_t{483 * 2 + 100}, size_t{483 * 9 + 481}, size_t{4829}}) {
    SCOPED_TRACE(length);
    const std::string cut = full.substr(0, length);
    WriteFile(cut);
    const auto whole = [&](size_t s) { return length >= 483 * s + 481; };

    ScriptedPrompt prompt;
    prompt.script = [](const LoadSavePrompt::SaveAction& save) {
      save(3, "New");
      return int16_t{-1};
    };
    saves.OpenLoadSaveDialog(1, prompt);
    ASSERT_EQ(prompt.runs, 1);
    for (size_t s = 0; s < 10; ++s) {
      EXPECT_EQ(prompt.names[s], whole(s) ? "Saved" + std::to_string(s) : "Game Slot #" + std::to_string(s + 1)) << s;
    }

    const std::string after = FileBytes();
    ASSERT_EQ(after.size(), 4830u);
    for (size_t s = 0; s < 10; ++s) {
      const std::string record = after.substr(483 * s, 481);
      if (s == 3) {
        EXPECT_EQ(record.substr(0, 4), "New ");
      } else {
        EXPECT_EQ(record, whole(s) ? full.substr(483 * s, 481) : DefaultSavedGameRecord(static_cast<int>(s))) << s;
      }
      EXPECT_EQ(after.substr(483 * s + 481, 2), "\r\n") << s;
    }
    state.credits = 1;
    ASSERT_TRUE(saves.LoadSavedGame(8));
    EXPECT_FLOAT_EQ(state.credits, 500);
  }
  EXPECT_TRUE(messages.messages.empty());
}

// Garbage in a number field reads as its leading number, or 0; money and counts never go below 0;
// a collected flag is 1 only when it reads 1.
TEST_F(SavedGamesTest, GarbageNumbersReadSafely) {
  const struct {
    SaveField field;
    const char* text;
    double (*read)(const GameState&);
    double expected;
  } cases[] = {
      {SaveField::Credits, "abc", [](const GameState& s) { return static_cast<double>(s.credits); }, 0},
      {SaveField::Credits, "12.5xyz", [](const GameState& s) { return static_cast<double>(s.credits); }, 12.5},
      {SaveField::Credits, "-40", [](const GameState& s) { return static_cast<double>(s.credits); }, 0},
      {SaveField::BonusPool, "\x01\xFF", [](const GameState& s) { return static_cast<double>(s.bonusPool); }, 0},
      {SaveField::SpinCount, "-12", [](const GameState& s) { return static_cast<double>(s.spinCount); }, 0},
      {SaveField::SpinCount, "7.6", [](const GameState& s) { return static_cast<double>(s.spinCount); }, 8},
      {SaveField::LastWager, "!!", [](const GameState& s) { return static_cast<double>(s.lastWager); }, 0},
      {CollectedField(3), "7", [](const GameState& s) { return static_cast<double>(s.collected[3]); }, 0},
      {CollectedField(3), "1", [](const GameState& s) { return static_cast<double>(s.collected[3]); }, 1},
      {CollectedField(6), "-", [](const GameState& s) { return static_cast<double>(s.collected[6]); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(FieldOf(c.field).name) + " " + c.text);
    std::string file = DefaultSaveFile();
    std::string record = DefaultSavedGameRecord(0);
    WriteField(record, FieldOf(c.field), c.text);
    file.replace(0, 481, record);
    WriteFile(file);
    MakeOddGame(state);
    ASSERT_TRUE(saves.LoadSavedGame(0));
    EXPECT_DOUBLE_EQ(c.read(state), c.expected);
  }
}

// An index outside its menu group leaves that setting alone: its handler is not called. The
// machine is still redrawn when no digit colour could be selected.
TEST_F(SavedGamesTest, DamagedIndexesLeaveTheirSetting) {
  const Calls fresh = {"bet 1", "mode 1", "difficulty 1", "digits 2", "speed 1"};
  const struct {
    SaveField field;
    const char* text;
    Calls calls;
  } cases[] = {
      {SaveField::BetItem, "-1", {"mode 1", "difficulty 1", "digits 2", "speed 1"}},
      {SaveField::BetItem, "3", {"mode 1", "difficulty 1", "digits 2", "speed 1"}},
      {SaveField::BetItem, "0x", {"bet 0", "mode 1", "difficulty 1", "digits 2", "speed 1"}},
      {SaveField::GameMode, "2", {"bet 1", "digits 2", "speed 1"}},
      {SaveField::GameMode, "x", {"bet 1", "mode 0", "digits 2", "speed 1"}},
      {SaveField::Difficulty, "5", {"bet 1", "mode 1", "digits 2", "speed 1"}},
      {SaveField::DigitColor, "7", {"bet 1", "mode 1", "difficulty 1", "redraw", "speed 1"}},
      {SaveField::SpinSpeed, "7", {"bet 1", "mode 1", "difficulty 1", "digits 2"}},
      {SaveField::SpinSpeed, " ", {"bet 1", "mode 1", "difficulty 1", "digits 2", "speed 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(FieldOf(c.field).name) + " " + c.text);
    std::string file = DefaultSaveFile();
    std::string record = DefaultSavedGameRecord(0);
    WriteField(record, FieldOf(c.field), c.text);
    file.replace(0, 481, record);
    WriteFile(file);
    MakeOddGame(state);
    handlers.calls.clear();
    ASSERT_TRUE(saves.LoadSavedGame(0));
    EXPECT_EQ(handlers.calls, c.calls);
    EXPECT_NE(handlers.calls, fresh);
  }
}

}  // namespace
}  // namespace brainspin::testing

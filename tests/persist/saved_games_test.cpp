// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/saved_games_fixture.h"

namespace brainspin::testing {
namespace {

std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

// Opening the dialog for a set without saved games creates ten new slots, each record followed by
// its line end, and shows their names.
TEST_F(SavedGamesTest, NewFileHoldsTenDefaultSlots) {
  ScriptedPrompt prompt;
  saves.OpenLoadSaveDialog(1, prompt);
  const std::string file = FileBytes();
  ASSERT_EQ(file.size(), 4830u);
  const std::pair<size_t, std::string> fields[] = {
      {40, Padded("500", 10)},
      {50, Padded("100", 10)},
      {60, Padded("0", 6)},
      {66, Padded("0", 3)},
      {69, "000000"},
      {75, "1 "},
      {77, "1"},
      {78, "1"},
      {79, "2"},
      {80, "1"},
      {81, std::string(400, ' ')},
  };
  for (int s = 0; s < 10; ++s) {
    SCOPED_TRACE(s);
    const size_t at = 483 * static_cast<size_t>(s);
    const std::string name = "Game Slot #" + std::to_string(s + 1);
    EXPECT_EQ(file.substr(at, 40), Padded(name, 40));
    for (const auto& [offset, text] : fields) EXPECT_EQ(file.substr(at + offset, text.size()), text) << offset;
    EXPECT_EQ(file.substr(at + 481, 2), "\r\n");
    EXPECT_EQ(prompt.names[static_cast<size_t>(s)], name);
  }
  EXPECT_EQ(prompt.caption, "Save a Game");
  EXPECT_TRUE(messages.messages.empty());
}

// An existing file, in whatever letter case, is used as it is and never recreated.
TEST_F(SavedGamesTest, ExistingFileIsKept) {
  std::string mine = DefaultSaveFile();
  mine.replace(0, 5, "Mine ");
  std::ofstream(dir + "/testset.sav", std::ios::binary) << mine;
  ASSERT_TRUE(saves.EnsureSaveFile());
  EXPECT_EQ(ReadFileBytes(dir + "/testset.sav"), mine);
  EXPECT_EQ(Entries(), std::vector<std::string>{"testset.sav"});
  EXPECT_EQ(saves.ReadSlotNames().value()[0], "Mine Slot #1");
}

// Saving writes the game into its slot alone: every byte of the other nine and both line-end
// bytes stay as they were.
TEST_F(SavedGamesTest, SavingRewritesOnlyItsSlot) {
  ASSERT_TRUE(saves.EnsureSaveFile());
  const std::string before = FileBytes();
  state.credits = 1234.5f;
  state.bonusPool = 87.25f;
  state.spinCount = 42;
  state.lastWager = 5;
  state.collected = {0, 1, 0, 1, 0, 0, 1};
  state.betItem = 0;
  state.gameMode = GameMode::SlotOnly;
  state.difficulty = Difficulty::Hard;
  state.digitColor = 4;
  state.speedItem = 3;
  ASSERT_TRUE(saves.WriteSavedGame(2, "Lucky Streak"));

  const std::string after = FileBytes();
  ASSERT_EQ(after.size(), 4830u);
  EXPECT_EQ(after.substr(966, 40), "Lucky Streak" + std::string(28, ' '));
  EXPECT_EQ(after.substr(1006, 10), "1234.50   ");
  const std::pair<size_t, std::string> rest[] = {
      {1016, Padded("87.25", 10)},
      {1026, Padded("42", 6)},
      {1032, Padded("5", 3)},
      {1035, "101001"},
      {1041, "0 "},
      {1043, "0"},
      {1044, "0"},
      {1045, "4"},
      {1046, "3"},
      {1047, std::string(400, ' ')},
  };
  for (const auto& [offset, text] : rest) EXPECT_EQ(after.substr(offset, text.size()), text) << offset;
  EXPECT_EQ(after[1447], '\r');
  EXPECT_EQ(after[1448], '\n');
  for (size_t i = 0; i < after.size(); ++i) {
    if (i < 966 || i >= 1447) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"TESTSET.SAV"});
  EXPECT_TRUE(messages.messages.empty());
}

// Names are kept in Windows-1252, trimmed and cut to 40 bytes; the dialog gets them back as stored.
TEST_F(SavedGamesTest, NamesAreStoredInTheCodePage) {
  ASSERT_TRUE(saves.EnsureSaveFile());
  const std::string long45 = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHI";
  // Forty-two two-byte letters in UTF-8: forty letters are kept, not forty UTF-8 bytes.
  std::string manyE;
  for (int k = 0; k < 42; ++k) manyE += "\u00E9";
  const struct {
    std::string typed;
    std::string stored;
    std::string shown;
  } cases[] = {
      {"  Caf\u00E9 au lait \u20AC  ", "Caf\xE9 au lait \x80", "Caf\u00E9 au lait \u20AC"},
      {"\u4E2D game", "? game", "? game"},
      {long45, long45.substr(0, 40), long45.substr(0, 40)},
      {"Tom & Jerry", "Tom & Jerry", "Tom & Jerry"},
      {manyE, std::string(40, '\xE9'), manyE.substr(0, 80)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(saves.WriteSavedGame(static_cast<int16_t>(i), cases[i].typed));
    EXPECT_EQ(FileBytes().substr(483 * i, 40), Padded(cases[i].stored, 40));
    EXPECT_EQ(saves.ReadSlotNames().value()[i], cases[i].shown);
  }
}

// A name of spaces only saves nothing, and the file stays as it was.
TEST_F(SavedGamesTest, BlankNameSavesNothing) {
  ASSERT_TRUE(saves.EnsureSaveFile());
  const std::string before = FileBytes();
  for (const char* name : {"", "     "}) EXPECT_FALSE(saves.WriteSavedGame(3, name));
  EXPECT_EQ(FileBytes(), before);
}

// Figures too large for their fields are written as the largest the field holds (a spin count of
// seven digits would otherwise read back as a tenth of itself) and read back so.
TEST_F(SavedGamesTest, OverflowingFiguresAreClamped) {
  state.credits = 12345678;
  state.bonusPool = 1e9f;
  state.spinCount = 1234567;
  state.lastWager = 1500;
  ASSERT_TRUE(saves.EnsureSaveFile());
  ASSERT_TRUE(saves.WriteSavedGame(0, "Big"));
  const std::string file = FileBytes();
  EXPECT_EQ(file.substr(40, 10), "9999999.99");
  EXPECT_EQ(file.substr(50, 10), "9999999.99");
  EXPECT_EQ(file.substr(60, 6), "999999");
  EXPECT_EQ(file.substr(66, 3), "999");
  ASSERT_TRUE(saves.LoadSavedGame(0));
  EXPECT_EQ(state.spinCount, 999999);
  EXPECT_FLOAT_EQ(state.credits, 9999999.99f);
  EXPECT_FLOAT_EQ(state.lastWager, 999);
}

// With no game set loaded the stem is empty and the file is called ".SAV".
TEST_F(SavedGamesTest, NoSetLoadedUsesDotSav) {
  state.setStem = "";
  ScriptedPrompt prompt;
  prompt.script = [](const LoadSavePrompt::SaveAction& save) {
    save(0, "Nameless");
    return int16_t{-1};
  };
  saves.OpenLoadSaveDialog(1, prompt);
  EXPECT_EQ(saves.FileName(), ".SAV");
  const auto file = ReadFileBytes(dir + "/.SAV");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->size(), 4830u);
  EXPECT_EQ(file->substr(0, 8), "Nameless");
}

// A save that cannot be written (here: a file size limit, which stops root too, as a full disk
// would) is reported, and the file keeps every slot as it was, with no stray file beside it.
TEST_F(SavedGamesTest, FailedSaveKeepsTheOldFile) {
  ASSERT_TRUE(saves.EnsureSaveFile());
  ASSERT_TRUE(saves.WriteSavedGame(1, "Kept"));
  const std::string before = FileBytes();

  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = saves.WriteSavedGame(2, "Lost");
  setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(saved);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{"TESTSET.SAV"});
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.messages[0].find("not saved"), std::string::npos) << messages.messages[0];
}

// A saved-game file longer than one can be (here a sparse 3 GB one) is not read whole: the player
// is told, and neither a save nor a load touches it.
TEST_F(SavedGamesTest, OverlongFileIsToldAndLeftAlone) {
  WriteFile(std::string(kSaveFileSize, ' '));
  std::filesystem::resize_file(SavePath(), 3ULL << 30);
  EXPECT_FALSE(saves.WriteSavedGame(1, "Lost"));
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_NE(messages.messages[0].find("longer than a saved-game file"), std::string::npos) << messages.messages[0];
  EXPECT_EQ(std::filesystem::file_size(SavePath()), 3ULL << 30);
  EXPECT_TRUE(handlers.calls.empty());
}

// A saved-game file that is a link is followed only to a saved-game file: one kept elsewhere (in a
// synchronised folder, say) is saved into and loaded through the link, which stays a link; a link
// to some other file of the player's is told, and neither a save nor a load touches that file.
TEST_F(SavedGamesTest, LinksAreFollowedOnlyToASavedGameFile) {
  std::filesystem::create_directory(dir + "/synced");
  std::ofstream(dir + "/synced/TESTSET.SAV", std::ios::binary) << DefaultSaveFile();
  std::filesystem::create_symlink(dir + "/synced/TESTSET.SAV", SavePath());
  state.credits = 777;
  ASSERT_TRUE(saves.WriteSavedGame(1, "Synced"));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(SavePath()));
  EXPECT_EQ(ReadFileBytes(dir + "/synced/TESTSET.SAV").value_or("").substr(SlotOffset(1), 7), "Synced ");
  state.credits = 1;
  ASSERT_TRUE(saves.LoadSavedGame(1));
  EXPECT_EQ(state.credits, 777);
  std::filesystem::remove(SavePath());

  std::ofstream(dir + "/notes.txt") << "the player's own notes";
  std::filesystem::create_symlink(dir + "/notes.txt", SavePath());
  EXPECT_FALSE(saves.WriteSavedGame(1, "Lost"));
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_NE(messages.messages[0].find("no saved-game file"), std::string::npos) << messages.messages[0];
  EXPECT_EQ(ReadFileBytes(dir + "/notes.txt"), "the player's own notes");
}

// When the file cannot be created the player is told and the dialog does not open.
TEST_F(SavedGamesTest, UncreatableFileIsReported) {
  std::ofstream(dir + "/plain-file") << "x";
  std::filesystem::create_directory(dir + "/taken");
  std::filesystem::create_directory(dir + "/taken/TESTSET.SAV");
  const std::string places[] = {dir + "/no/such/directory", dir + "/plain-file", dir + "/taken"};
  for (const std::string& place : places) {
    SCOPED_TRACE(place);
    Recorder told;
    SavedGames elsewhere(state, GameDirectory(place), handlers, told);
    ScriptedPrompt prompt;
    for (const int16_t index : {int16_t{0}, int16_t{1}}) elsewhere.OpenLoadSaveDialog(index, prompt);
    EXPECT_EQ(prompt.runs, 0);
    EXPECT_FALSE(elsewhere.WriteSavedGame(0, "Nowhere"));
    EXPECT_GE(told.messages.size(), 3u);
    EXPECT_NE(told.messages[0].find("could not be created"), std::string::npos) << told.messages[0];
  }
  EXPECT_TRUE(handlers.calls.empty());
}

// A full disk and a read-only one, on a small file system of the test's own (root can mount one;
// other users skip): the save fails with a message, the saved games are as they were and nothing
// is left behind; with room again the next save works.
TEST(SavedGamesOnAFileSystem, FullAndReadOnlyDisksLoseNothing) {
  const TempDir place{"disk"};
  const std::string& mount = place.path();
  const std::string options = "size=64k";
  if (geteuid() != 0 || ::mount("tmpfs", mount.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    GTEST_SKIP() << "needs to mount a small file system (root)";
  }
  GameState state;
  state.setStem = "DISKSET";
  RecordingHandlers handlers{state};
  Recorder messages;
  SavedGames saves{state, GameDirectory(mount), handlers, messages};
  ASSERT_TRUE(saves.WriteSavedGame(0, "Before"));
  const auto before = ReadFileBytes(mount + "/DISKSET.SAV");
  ASSERT_TRUE(before.has_value());

  {  // fill what is left of the disk
    std::ofstream filler(mount + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 64 && filler.write(block.data(), static_cast<std::streamsize>(block.size())); ++i) {
    }
  }
  EXPECT_FALSE(saves.WriteSavedGame(1, "On a full disk"));
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_NE(messages.messages.back().find("not saved"), std::string::npos) << messages.messages.back();
  EXPECT_EQ(ReadFileBytes(mount + "/DISKSET.SAV"), before);
  std::filesystem::remove(mount + "/filler");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mount), std::filesystem::directory_iterator()), 1);

  ASSERT_EQ(::mount("tmpfs", mount.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options.c_str()), 0);
  EXPECT_FALSE(saves.WriteSavedGame(1, "On a read-only disk"));
  EXPECT_NE(messages.messages.back().find("not saved"), std::string::npos) << messages.messages.back();
  EXPECT_EQ(ReadFileBytes(mount + "/DISKSET.SAV"), before);

  ASSERT_EQ(::mount("tmpfs", mount.c_str(), "tmpfs", MS_REMOUNT, options.c_str()), 0);
  EXPECT_TRUE(saves.WriteSavedGame(1, "With room again"));
  EXPECT_NE(ReadFileBytes(mount + "/DISKSET.SAV")->find("With room again"), std::string::npos);
  ::umount(mount.c_str());
}

}  // namespace
}  // namespace brainspin::testing

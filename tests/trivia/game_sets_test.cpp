// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/game_sets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/bank_bytes.h"
#include "support/recorder.h"
#include "trivia/bank_format.h"

namespace brainspin {
namespace {

using testing::BankHeader;
using testing::BankRecord;
using testing::BankWithCounts;
using testing::TempDir;
using testing::TestGame;

struct Fixture {
  TempDir dir;
  TestGame t;
  GameDirectory games{dir.path()};

  std::vector<std::string> Find() { return FindGameSets(t.s, games); }
  std::string Choose(int index) { return ChooseGameSet(t.game, games, index); }
};

// A count field is read by its number, spaces around it ignored; no digits count as 0.
TEST(LoadGameSet, ReadsCountFields) {
  const std::pair<const char*, int16_t> cases[] = {{"  7", 7}, {"   ", 0}, {"7  ", 7}, {"012", 12}, {"999", 999}};
  for (const auto& [field, expected] : cases) {
    SCOPED_TRACE(field);
    Fixture f;
    std::string bank = BankHeader("Counts", {field, "  1", "", "", "", ""});
    for (int q = 0; q < expected + 1; ++q) bank += BankRecord("Q" + std::to_string(q));
    f.dir.Write("COUNTSX.QBK", bank);
    f.Find();
    f.Choose(0);
    EXPECT_EQ(f.t.s.categoryIndex[0].count, expected);
    EXPECT_EQ(f.t.s.categoryIndex[1].first, expected);
    EXPECT_EQ(f.t.s.totalQuestions, expected + 1);
  }
}

// The categories follow each other; the last record lies at 288 + 193 x 45 and no record past it
// is ever read, even when the file holds more bytes.
TEST(LoadGameSet, BuildsTheCategoryIndex) {
  Fixture f;
  std::string bank = BankWithCounts("Index", {10, 20, 1, 5, 5, 5});
  ASSERT_EQ(bank.substr(288 + 193 * 45 + 1, 11), "Question 45");
  bank += BankRecord("Trailing record beyond the counts");
  const std::string path = f.dir.Write("INDEXED.QBK", bank);
  f.Find();
  f.Choose(0);
  const int16_t firsts[] = {0, 10, 30, 31, 36, 41};
  const int16_t counts[] = {10, 20, 1, 5, 5, 5};
  for (size_t c = 0; c < 6; ++c) {
    EXPECT_EQ(f.t.s.categoryIndex[c].first, firsts[c]) << c;
    EXPECT_EQ(f.t.s.categoryIndex[c].count, counts[c]) << c;
  }
  EXPECT_EQ(f.t.s.totalQuestions, 46);
  EXPECT_EQ(f.t.s.questionUsed, std::vector<int16_t>(47, 0));
  EXPECT_EQ(f.t.s.setFilePath, path);
  ASSERT_TRUE(ReadQuestion(f.t.s, 45));
  EXPECT_EQ(f.t.s.currentQuestion, bank.substr(288 + 193 * 45, 193));
  for (const int32_t outside : {46, -1, 1000}) {
    EXPECT_FALSE(ReadQuestion(f.t.s, outside)) << outside;
    EXPECT_EQ(f.t.s.currentQuestion, bank.substr(288 + 193 * 45, 193));
  }
}

// Titles are listed alphabetically, letter case aside, whatever order the files were made in; a
// title of 40 characters is listed whole; a blank title lists by its file name; a file too short
// for a header still lists.
TEST(FindGameSets, ListsTitlesInOrder) {
  Fixture f;
  const std::string forty = "A title of forty characters, none spare!";
  ASSERT_EQ(forty.size(), 40U);
  f.dir.Write("ZZZZZZZ.QBK", BankWithCounts("zebra", {}));
  f.dir.Write("AAAAAAA.QBK", BankWithCounts("Mango", {}));
  f.dir.Write("MMMMMMM.QBK", BankWithCounts("  apple", {}));
  f.dir.Write("FORTYCH.QBK", BankWithCounts(forty, {}));
  f.dir.Write("NOTITLE.QBK", BankWithCounts("", {}));
  f.dir.Write("SHORTIE.qbk", "Banana");
  f.dir.Write("GENERAL.BMP", "not a bank");
  f.dir.Write(".QBK", BankWithCounts("No stem", {}));
  std::filesystem::create_directory(f.dir.path() + "/FOLDERS.QBK");  // a directory named like a bank
  const auto captions = f.Find();
  // In the order of the captions shown: a blank title sorts by the file name shown for it, and a
  // title's leading spaces do not count.
  EXPECT_EQ(captions, (std::vector<std::string>{forty, "apple", "Banana", "Mango", "NOTITLE.QBK", "zebra"}));
  ASSERT_EQ(f.t.s.gameSetList.size(), 6U);
  EXPECT_EQ(f.t.s.gameSetList[0], (GameSetEntry{forty, f.dir.path() + "/FORTYCH.QBK"}));
  EXPECT_EQ(f.t.s.gameSetList[4], (GameSetEntry{std::string(40, ' '), f.dir.path() + "/NOTITLE.QBK"}));
  EXPECT_EQ(f.Choose(0), "Brainspin: " + forty);
  EXPECT_EQ(f.t.s.setStem, "FORTYCH");
  EXPECT_EQ(f.Choose(4), "Brainspin: NOTITLE.QBK");
  EXPECT_EQ(f.t.s.setStem, "NOTITLE");
  EXPECT_EQ(f.t.s.bannerText, "Welcome to !");
}

// At start-up damaged banks listed first are each reported once, and play starts on the first set
// that loads; with no sound bank at all nothing is loaded.
TEST(ChooseFirstLoadableGameSet, SkipsDamagedBanksListedFirst) {
  Fixture f;
  f.dir.Write("AAAAAAA.QBK", BankWithCounts("Alpha", {9, 0, 0, 0, 0, 0}).substr(0, 300));
  f.dir.Write("AAAAAAB.QBK", BankWithCounts("Alpha", {9, 0, 0, 0, 0, 0}).substr(0, 300));
  f.dir.Write("BBBBBBB.QBK", BankWithCounts("Beta", {1, 0, 0, 0, 0, 0}).substr(0, 100));
  f.dir.Write("CCCCCCC.QBK", BankWithCounts("Gamma", {1, 0, 0, 0, 0, 0}));
  f.dir.Write("DDDDDDD.QBK", BankWithCounts("Delta", {1, 0, 0, 0, 0, 0}).substr(0, 10));
  ASSERT_EQ(f.Find(), (std::vector<std::string>{"Alpha", "Alpha", "Beta", "Delta", "Gamma"}));
  EXPECT_EQ(ChooseFirstLoadableGameSet(f.t.game, f.games), "Brainspin: Gamma");
  EXPECT_EQ(f.t.s.setStem, "CCCCCCC");
  EXPECT_EQ(f.t.s.credits, 500.0f);
  ASSERT_EQ(f.t.recorder.messages.size(), 3U);
  EXPECT_NE(f.t.recorder.messages[0].find("AAAAAAA.QBK"), std::string::npos);
  EXPECT_NE(f.t.recorder.messages[1].find("BBBBBBB.QBK"), std::string::npos);
  EXPECT_NE(f.t.recorder.messages[2].find("DDDDDDD.QBK"), std::string::npos);

  Fixture none;
  none.dir.Write("BBBBBBB.QBK", "short");
  none.Find();
  EXPECT_EQ(ChooseFirstLoadableGameSet(none.t.game, none.games), "Brainspin: <empty>");
  EXPECT_TRUE(none.t.s.setFilePath.empty());
  EXPECT_EQ(none.t.recorder.messages.size(), 1U);
}

// Two banks with one title give two entries; either loads the one whose path sorts first.
TEST(ChooseGameSet, EqualTitlesLoadThePathThatSortsFirst) {
  Fixture f;
  f.dir.Write("BBBBBBB.QBK", BankWithCounts("Same", {2, 0, 0, 0, 0, 0}));
  f.dir.Write("AAAAAAA.QBK", BankWithCounts("Same", {1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f.Find(), (std::vector<std::string>{"Same", "Same"}));
  for (const int index : {0, 1}) {
    EXPECT_EQ(f.Choose(index), "Brainspin: Same");
    EXPECT_EQ(f.t.s.setFilePath, f.dir.path() + "/AAAAAAA.QBK");
    EXPECT_EQ(f.t.s.totalQuestions, 1);
  }
}

// No bank: one "<empty>" entry, whose choice changes only the window caption.
TEST(ChooseGameSet, EmptyDirectoryLoadsNothing) {
  Fixture f;
  f.t.s.credits = 37;
  EXPECT_EQ(f.Find(), std::vector<std::string>{"<empty>"});
  EXPECT_EQ(f.Choose(0), "Brainspin: <empty>");
  EXPECT_EQ(f.t.s.setStem, "");
  EXPECT_EQ(f.t.s.setFilePath, "");
  EXPECT_EQ(f.t.s.totalQuestions, 0);
  EXPECT_EQ(f.t.s.questionUsed, std::vector<int16_t>{0});
  EXPECT_EQ(f.t.s.credits, 37);
  EXPECT_TRUE(f.t.recorder.log.empty());
  EXPECT_FALSE(ReadQuestion(f.t.s, 0));
  EXPECT_EQ(CategoryName(f.t.s, 0), std::string(30, ' '));
}

// Choosing a set mid-game starts a new game: 500 credits, pool 100, nothing collected, every
// question unasked; the wager settings stay.
TEST(ChooseGameSet, StartsANewGame) {
  Fixture f;
  f.dir.Write("FIRSTST.QBK", BankWithCounts("First", {3, 0, 0, 0, 0, 0}));
  f.dir.Write("SECONDS.QBK", BankWithCounts("Second", {2, 2, 0, 0, 0, 0}));
  f.Find();
  f.Choose(0);
  GameState& s = f.t.s;
  s.credits = 12.5F;
  s.bonusPool = 321.5F;
  s.maxWager = 7;
  s.collected = {0, 1, 1, 0, 1, 0, 1};
  s.questionUsed[2] = 1;
  s.wager = 5;
  s.lastWager = 4;
  s.bannerRendered = 1;
  f.t.recorder.Clear();
  EXPECT_EQ(f.Choose(1), "Brainspin: Second");
  EXPECT_EQ(s.credits, 500);
  EXPECT_EQ(s.bonusPool, 100);
  EXPECT_EQ(s.maxWager, 50);
  EXPECT_EQ(s.collected, (std::array<int16_t, 7>{}));
  EXPECT_EQ(s.questionUsed, std::vector<int16_t>(5, 0));
  EXPECT_EQ(s.wager, 5);
  EXPECT_EQ(s.lastWager, 4);
  EXPECT_EQ(s.bannerRendered, 0);
  EXPECT_EQ(s.bannerText, "Welcome to Second!");
  EXPECT_EQ(Trim(CategoryName(s, 1)), "Category 2");
  EXPECT_EQ(CategoryName(s, 6), "");
  EXPECT_EQ(f.t.recorder.log, std::vector<std::string>{"load reels"});
}

}  // namespace
}  // namespace brainspin

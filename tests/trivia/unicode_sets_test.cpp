// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set whose bank is of the Unicode kind is listed, loaded, asked, recorded and described like any
// other, beside classic ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/bank_bytes.h"
#include "support/recorder.h"
#include "trivia/bank_format.h"
#include "trivia/banner_text.h"
#include "trivia/game_set_catalog.h"
#include "trivia/game_sets.h"
#include "trivia/set_history.h"
#include "trivia/unicode_bank.h"

namespace brainspin {
namespace {

using testing::BankWithCounts;
using testing::TempDir;
using testing::TestGame;

const std::string kGreek = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC";  // Ελληνικά
const std::string kHistory = "\xCE\x99\xCF\x83\xCF\x84\xCE\xBF\xCF\x81\xCE\xAF\xCE\xB1";        // Ιστορία

// A Unicode bank of `title` with two questions in category 1 (one of six answers) and one
// true/false question in category 2.
bank::BankContent GreekSet(const std::string& title) {
  bank::BankContent c;
  c.title = title;
  c.categoryNames = {kHistory, "Geografia", "", "", "", ""};
  c.questions[0].push_back({' ', std::string(250, 'q') + " \xCE\xB1;", {"A", "B", "C", "D", "E", "F"}});
  c.questions[0].push_back({' ', "Kt\xC3\xB3ra rzeka p\xC5\x82ynie przez Krak\xC3\xB3w?", {"Wis\xC5\x82\x61", "Odra"}});
  c.questions[1].push_back({' ', "Ateny le\xC5\xBC\xC4\x85 w Grecji.", {"True"}});
  return c;
}

struct Sets {
  TempDir dir;
  TestGame t;
  GameDirectory games{dir.path()};
  std::vector<std::string> Find() { return FindGameSets(t.s, games); }
  std::string Choose(int index) { return ChooseGameSet(t.game, games, index); }
};

// Both kinds are listed together, in the order people read their titles: a letter of Polish or
// Czech among its plain one, Greek after the Latin alphabet.
TEST(UnicodeSets, ListedBesideClassicOnesInReadingOrder) {
  Sets f;
  f.dir.Write("ZEBRAST.QBK", BankWithCounts("Zebra", {1, 0, 0, 0, 0, 0}));
  f.dir.Write("GREEKST.QBU", bank::EncodeUnicodeBank(GreekSet(kGreek)));
  f.dir.Write("POLSKIE.qbu", bank::EncodeUnicodeBank(GreekSet("\xC5\x81\x61migl\xC3\xB3wki")));  // Łamiglówki
  f.dir.Write("LAMPSET.QBK", BankWithCounts("Lampy", {1, 0, 0, 0, 0, 0}));
  f.dir.Write("CZESKIE.QBU", bank::EncodeUnicodeBank(GreekSet("\xC4\x8C\x65sk\xC3\xA9 h\xC3\xA1\x64\x61nky")));
  f.dir.Write("NOTITLE.QBU", bank::EncodeUnicodeBank(GreekSet("")));
  EXPECT_EQ(f.Find(),
            (std::vector<std::string>{"\xC4\x8C\x65sk\xC3\xA9 h\xC3\xA1\x64\x61nky", "\xC5\x81\x61migl\xC3\xB3wki",
                                      "Lampy", "NOTITLE.QBU", "Zebra", kGreek}));
  EXPECT_EQ(f.t.s.gameSetList[5].title, kGreek);
}

// Chosen, the set is loaded whole: its names, each record where it starts, every question read
// back as written, and a new game on it with its banner welcoming to its title.
TEST(UnicodeSets, LoadedAndItsQuestionsRead) {
  Sets f;
  const bank::BankContent content = GreekSet(kGreek);
  const std::string path = f.dir.Write("GREEKST.QBU", bank::EncodeUnicodeBank(content));
  f.Find();
  EXPECT_EQ(f.Choose(0), "Brainspin: " + kGreek);
  GameState& s = f.t.s;
  EXPECT_EQ(s.setFilePath, path);
  EXPECT_EQ(s.setStem, "GREEKST");
  EXPECT_EQ(LoadedBankKind(s), BankKind::Unicode);
  EXPECT_EQ(SetTitle(s), kGreek);
  EXPECT_EQ(CategoryName(s, 0), kHistory);
  EXPECT_EQ(CategoryName(s, 2), "");
  EXPECT_EQ(s.totalQuestions, 3);
  EXPECT_EQ(s.categoryIndex[1].first, 2);
  EXPECT_EQ(s.questionUsed, std::vector<int16_t>(4, 0));
  EXPECT_EQ(s.credits, 500);
  EXPECT_EQ(s.bannerText, "Welcome to " + kGreek + "!");
  EXPECT_EQ(BannerShown(s.bannerText), s.bannerText);
  const bank::QuestionRecord* expected[] = {&content.questions[0][0], &content.questions[0][1],
                                            &content.questions[1][0]};
  for (int32_t q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    ASSERT_TRUE(ReadQuestion(s, q));
    const bank::QuestionRecord asked = CurrentQuestion(s);
    EXPECT_EQ(asked.question, expected[q]->question);
    EXPECT_EQ(asked.answers, expected[q]->answers);
  }
  EXPECT_FALSE(ReadQuestion(s, 3));
  EXPECT_TRUE(bank::IsTrueFalse(CurrentQuestion(s)));
  // Changed on disk since it was loaded, a record that no longer reads as one is not asked.
  f.dir.Write("GREEKST.QBU", std::string(bank::EncodeUnicodeBank(content).size(), 'x'));
  EXPECT_FALSE(ReadQuestion(s, 1));
}

// A damaged Unicode bank is refused with the line of its fault, and the game in play goes on; the
// catalogue lists it with its counts and the same verdict, a sound one with its names.
TEST(UnicodeSets, DamageIsToldWithItsLine) {
  Sets f;
  f.dir.Write("AAAAAAA.QBK", BankWithCounts("A classic set", {2, 0, 0, 0, 0, 0}));
  std::string damaged = bank::EncodeUnicodeBank(GreekSet("Broken"));
  damaged.replace(damaged.find("answer: A"), 9, "answer: \xC3");
  f.dir.Write("BROKENS.QBU", damaged);
  f.dir.Write("GREEKST.QBU", bank::EncodeUnicodeBank(GreekSet(kGreek)));
  ASSERT_EQ(f.Find(), (std::vector<std::string>{"A classic set", "Broken", kGreek}));
  f.Choose(0);
  EXPECT_EQ(f.Choose(1), "Brainspin: A classic set");
  EXPECT_EQ(f.t.s.setStem, "AAAAAAA");
  ASSERT_EQ(f.t.recorder.messages.size(), 1U);
  EXPECT_NE(f.t.recorder.messages[0].find(
                "\"BROKENS.QBU\" cannot be loaded: line 11, question 0 (category 1): the answer is not UTF-8."),
            std::string::npos)
      << f.t.recorder.messages[0];
  EXPECT_NE(f.t.recorder.messages[0].find("The current game goes on."), std::string::npos);

  const std::vector<CatalogEntry> listed = ListGameSets(f.games);
  ASSERT_EQ(listed.size(), 3U);
  EXPECT_EQ(listed[1].fileName, "BROKENS.QBU");
  EXPECT_TRUE(listed[1].headerRead);
  EXPECT_EQ(listed[1].counts, (std::array<int, kCategoryCount>{2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(listed[1].problem, "Line 11, question 0 (category 1): the answer is not UTF-8.");
  EXPECT_EQ(listed[2].title, kGreek);
  EXPECT_EQ(listed[2].categories[0], kHistory);
  EXPECT_TRUE(listed[2].problem.empty());
}

// The record of all games knows a category by its records' bytes: a changed question changes its
// category's fingerprint and no other's.
TEST(UnicodeSets, EachCategoryHasItsOwnFingerprint) {
  Sets f;
  bank::BankContent content = GreekSet(kGreek);
  f.dir.Write("GREEKST.QBU", bank::EncodeUnicodeBank(content));
  f.Find();
  f.Choose(0);
  const std::string bytes = ReadFileBytes(f.t.s.setFilePath).value_or("");
  const uint64_t first = CategoryFingerprint(bytes, f.t.s, f.t.s.categoryIndex[0]);
  const uint64_t second = CategoryFingerprint(bytes, f.t.s, f.t.s.categoryIndex[1]);
  content.questions[1][0].answers[0] = "False";
  f.dir.Write("GREEKST.QBU", bank::EncodeUnicodeBank(content));
  f.Find();
  f.Choose(0);
  const std::string changed = ReadFileBytes(f.t.s.setFilePath).value_or("");
  EXPECT_EQ(CategoryFingerprint(changed, f.t.s, f.t.s.categoryIndex[0]), first);
  EXPECT_NE(CategoryFingerprint(changed, f.t.s, f.t.s.categoryIndex[1]), second);
}

// A classic and a Unicode bank of one name share a stem, and with it the banner file, but not a
// record. The banner reads alike in both, whichever of them wrote it (Windows-1252 from the
// classic set, UTF-8 from the Unicode one). The Unicode bank's record under the name without
// ".QBU" (as it was once named) stays the classic bank's while that bank is there.
TEST(UnicodeSets, TheTwoKindsOfOneNameReadOneBannerAndKeepTwoRecords) {
  Sets f;
  f.dir.Write("GREEKST.QBK", BankWithCounts("A classic set", {2, 0, 0, 0, 0, 0}));
  f.dir.Write("GREEKST.QBU", bank::EncodeUnicodeBank(GreekSet(kGreek)));
  SetHistory history(f.t.game, f.games, 0);
  f.t.game.ports.history = &history;
  ASSERT_EQ(f.Find(), (std::vector<std::string>{"A classic set", kGreek}));
  for (const auto& [banner, shown] : {std::pair<std::string, std::string>{"Caf\xE9", "Caf\u00E9"},
                                      {"Za\u017C\u00F3\u0142\u0107", "Za\u017C\u00F3\u0142\u0107"}}) {
    f.dir.Write("GREEKST.BAN", banner);
    for (int set : {0, 1}) {
      f.Choose(set);
      EXPECT_EQ(BannerShown(f.t.s.bannerText), shown) << set;
    }
  }
  f.Choose(0);
  EXPECT_EQ(history.FileName(), "GREEKST.record");
  f.Choose(1);
  EXPECT_EQ(history.FileName(), "GREEKST.QBU.record");

  SetRecord older;
  older.figures.spins = 7;
  const std::string bytes = ReadFileBytes(f.t.s.setFilePath).value_or("");
  for (size_t c = 0; c < kCategoryCount; ++c) {
    older.order[c] = {CategoryFingerprint(bytes, f.t.s, f.t.s.categoryIndex[c]), f.t.s.categoryIndex[c].count, {}};
  }
  f.dir.Write("GREEKST.record", EncodeSetRecord(older));
  f.Choose(0);
  f.Choose(1);
  EXPECT_EQ(history.AllGames().spins, 0);
  f.dir.Remove("GREEKST.QBK");
  f.Find();
  f.Choose(0);
  EXPECT_EQ(history.FileName(), "GREEKST.QBU.record");
  EXPECT_EQ(history.AllGames().spins, 7);
  EXPECT_FALSE(std::filesystem::exists(f.dir.File("GREEKST.record")));
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A quiz file made into sets the one way the game and the tool take it: its encoding, its format's reader, the banks it
// gives, the names a player gives the set, and the stem the set is saved under.
#include "quiz/quiz_file.h"

#include <gtest/gtest.h>

#include <set>

#include "trivia/bank_check.h"
#include "trivia/bank_content.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::quiz {
namespace {

// As the game takes a file: in the format its name and text are of.
QuizFileImport Import(const std::string& bytes, const char* fileName, TextEncoding encoding = TextEncoding::Utf8,
                      const ImportChoices& choices = {}) {
  return ImportQuizFile(
      bytes, fileName, *FormatOfText(fileName, bytes), encoding, choices,
      [](size_t set, size_t sets) { return "set" + std::to_string(set + 1) + "of" + std::to_string(sets); });
}

constexpr const char* kGift =
    "$CATEGORY: Sky\n\nRed planet? {=Mars ~Venus ~Jupiter ~Saturn}\n\nA star? {T}\n\nHow far? {#4}\n";

// What each outcome gives: a set and its bank, or the one reason nothing can be kept.
TEST(ImportQuizFile, Outcomes) {
  const QuizFileImport gift = Import(kGift, "sky.gift");
  ASSERT_EQ(gift.error, "");
  ASSERT_EQ(gift.banks.size(), 1u);
  ASSERT_EQ(gift.sources.size(), 1u);
  EXPECT_EQ(gift.result.Kept(), 2u);
  EXPECT_EQ(gift.result.skipped.size(), 1u);
  const bank::HeaderCheck check = bank::CheckHeader(gift.banks[0], static_cast<int64_t>(gift.banks[0].size()));
  ASSERT_TRUE(check.layout.has_value()) << check.problem;
  EXPECT_EQ(bank::DecodeBank(gift.banks[0], *check.layout).title, "Imported Quiz");
  EXPECT_EQ(gift.kinds, std::vector<BankKind>{BankKind::Classic});
  EXPECT_EQ(gift.result.unicodeBecause, std::vector<std::string>{""});

  // A question the classic bank cannot hold makes the set a Unicode bank, and says where it is.
  const QuizFileImport longer = Import(std::string(kGift) + "\n" + std::string(90, 'q') + "? {T}\n", "sky.gift");
  ASSERT_EQ(longer.banks.size(), 1u) << longer.error;
  EXPECT_EQ(longer.kinds, std::vector<BankKind>{BankKind::Unicode});
  EXPECT_EQ(longer.result.unicodeBecause[0], "sky.gift:9: the question is 91 characters long; at most 72 fit");
  const bank::HeaderCheck unicode = bank::CheckUnicodeBank(longer.banks[0]);
  ASSERT_TRUE(unicode.layout.has_value()) << unicode.problem;
  EXPECT_EQ(unicode.layout->totalQuestions, 3);

  const struct {
    const char* what;
    std::string bytes;
    const char* fileName;
    const char* error;
    bool keptNothing;
  } faults[] = {
      {"nothing kept", "Essay? {}\n\nHow many? {#3}\n", "none.gift", "no question could be kept", true},
      {"not JSON", "{", "x.json", "x.json: not JSON", false},
      {"not UTF-8", "Caf\xE9? {T}\n", "latin.gift", "latin.gift: not UTF-8 (line 1 holds the byte 0xE9)", false},
      {"a set's questions with a fault", "category,question,answer,wrong1,wrong2,wrong3\n7,Q,a,b,c,d\n", "mine.csv",
       "mine.csv:2: unknown category \"7\"", false},
      {"a set's questions, none", "category,question,answer,wrong1,wrong2,wrong3\n", "mine.csv",
       "no question could be kept", true},
  };
  for (const auto& f : faults) {
    const QuizFileImport out = Import(f.bytes, f.fileName);
    EXPECT_EQ(out.error.rfind(f.error, 0), 0u) << f.what << " gave: " << out.error;
    EXPECT_EQ(out.keptNothing, f.keptNothing) << f.what;
    EXPECT_TRUE(out.banks.empty()) << f.what;
  }
  // The same bytes read in another encoding.
  const QuizFileImport latin = Import("Caf\xE9? {T}\n", "latin.gift", TextEncoding::Latin1);
  ASSERT_EQ(latin.banks.size(), 1u) << latin.error;
  EXPECT_EQ(latin.result.sets[0].questions[0][0].question, "Caf\u00E9?");
}

// A quiz in three alphabets keeps every question, in one Unicode bank: none is refused for a
// letter the classic bank's code page lacks.
TEST(ImportQuizFile, EveryAlphabetIsKept) {
  const QuizFileImport out = Import(
      "$CATEGORY: Miasta\n\nStolica Polski to? {=Warszawa ~Kraków ~Łódź ~Gdańsk}\n\n"
      "Η πρωτεύουσα της Ελλάδας; {=Αθήνα ~Σπάρτη ~Πάτρα}\n\n"
      "La capitale de la France ? {=Paris ~Lyon ~Nice ~Lille}\n",
      "miasta.gift");
  ASSERT_EQ(out.error, "");
  EXPECT_TRUE(out.result.skipped.empty());
  ASSERT_EQ(out.result.Kept(), 3u);
  EXPECT_EQ(out.kinds, std::vector<BankKind>{BankKind::Unicode});
  EXPECT_EQ(out.result.unicodeBecause[0].rfind("miasta.gift:3: wrong answer 2 holds the character '\u0141'", 0), 0u)
      << out.result.unicodeBecause[0];
  const bank::HeaderCheck check = bank::CheckUnicodeBank(out.banks[0]);
  ASSERT_TRUE(check.layout.has_value()) << check.problem;
  const bank::BankContent back = bank::DecodeBankAs(out.banks[0], *check.layout);
  EXPECT_EQ(back.questions[0][1].answers[0], "Αθήνα");
  EXPECT_EQ(back.questions[0][0].answers[2], "Łódź");
}

// A set's questions.csv alone is one set as it stands, its categories numbered and named
// "Category N" until renamed, under the player's title.
TEST(ImportQuizFile, ASetsQuestionsAsTheyStand) {
  ImportChoices choices;
  choices.title = "Mine";
  const QuizFileImport out = Import("category,question,answer,wrong1,wrong2,wrong3\n3,Q?,a,b,c,d\n1,Is it?,True,,,\n",
                                    "mine.csv", TextEncoding::Utf8, choices);
  ASSERT_EQ(out.error, "");
  ASSERT_EQ(out.result.sets.size(), 1u);
  const bank::BankContent& set = out.result.sets[0];
  EXPECT_EQ(set.title, "Mine");
  EXPECT_EQ(set.categoryNames[2], "Category 3");
  EXPECT_EQ(set.questions[2].size(), 1u);
  EXPECT_EQ(set.questions[0].size(), 1u);
  EXPECT_EQ(out.banks[0], bank::EncodeBank(set));
  EXPECT_TRUE(out.result.skipped.empty());
}

// With --split each set compiles under its own place, and every set has a bank.
TEST(ImportQuizFile, SplitSetsEachWithABank) {
  std::string gift;
  for (int c = 0; c < 8; ++c) gift += "$CATEGORY: C" + std::to_string(c) + "\n\nQ" + std::to_string(c) + "? {T}\n\n";
  ImportChoices choices;
  choices.split = true;
  const QuizFileImport out = Import(gift, "big.gift", TextEncoding::Utf8, choices);
  ASSERT_EQ(out.error, "");
  EXPECT_EQ(out.banks.size(), 2u);
  EXPECT_EQ(out.sources.size(), 2u);
  EXPECT_TRUE(out.faults.empty());
}

// The player's names go into the bank when each is within its length; names the classic bank
// cannot hold make the set a Unicode bank; the fault says which name no bank can hold.
TEST(BankWithNames, NamesWithinTheirFields) {
  const QuizFileImport gift = Import(kGift, "sky.gift");
  ASSERT_EQ(gift.result.sets.size(), 1u);
  const bank::BankContent& set = gift.result.sets[0];
  std::array<std::string, kCategoryCount> names = {"Stars", "B", "C", "D", "E", "Caf\u00E9"};
  std::string fault;
  const NamedBank named = BankWithNames(set, "Sky Night", names, fault);
  ASSERT_EQ(fault, "");
  EXPECT_EQ(named.kind, BankKind::Classic);
  const bank::HeaderCheck check = bank::CheckHeader(named.bytes, static_cast<int64_t>(named.bytes.size()));
  ASSERT_TRUE(check.layout.has_value());
  EXPECT_EQ(bank::DecodeBank(named.bytes, *check.layout).categoryNames[5], "Caf\u00E9");

  const NamedBank japanese = BankWithNames(set, "\u65E5\u672C", names, fault);
  ASSERT_EQ(fault, "");
  EXPECT_EQ(japanese.kind, BankKind::Unicode);
  const bank::HeaderCheck unicode = bank::CheckUnicodeBank(japanese.bytes);
  ASSERT_TRUE(unicode.text.has_value()) << unicode.problem;
  EXPECT_EQ(unicode.text->title, "\u65E5\u672C");
  const struct {
    std::string title;
    size_t category;
    std::string name;
    const char* fault;
  } refusals[] = {
      {std::string(41, 't'), 0, "A", "the title is 41 characters long; at most 40 fit"},
      {"T", 3, std::string(31, 'n'), "the name of category 4 is 31 characters long; at most 30 fit"},
      {"T", 2, "Tab\there", "the name of category 3 holds a control character"},
  };
  for (const auto& r : refusals) {
    std::array<std::string, kCategoryCount> given = names;
    given[r.category] = r.name;
    std::string why;
    EXPECT_EQ(BankWithNames(set, r.title, given, why).bytes, "");
    EXPECT_EQ(why.rfind(r.fault, 0), 0u) << why;
  }
}

// A stem of seven capitals and digits from the title, padded from "QUIZSET", numbered at its end
// while another set holds it.
TEST(StemForTitle, FromTheTitleAndFree) {
  const auto none = [](const std::string&) { return false; };
  const std::pair<const char*, const char*> cases[] = {
      {"Sports Night", "SPORTSN"},        {"Quiz", "QUIZQUI"},  {"", "QUIZSET"},
      {"\u00C9t\u00E9 2024!", "T2024QU"}, {"a-b c", "ABCQUIZ"},
  };
  for (const auto& [title, stem] : cases) EXPECT_EQ(StemForTitle(title, none), stem) << title;
  std::set<std::string> taken = {"SPORTSN", "SPORTS1"};
  EXPECT_EQ(StemForTitle("Sports Night", [&](const std::string& s) { return taken.count(s) != 0; }), "SPORTS2");
  for (int n = 1; n <= 9; ++n) taken.insert("SPORTS" + std::to_string(n));
  EXPECT_EQ(StemForTitle("Sports Night", [&](const std::string& s) { return taken.count(s) != 0; }), "SPORT10");
  // With every one taken there is none to give, rather than one that is taken.
  EXPECT_EQ(StemForTitle("Sports Night", [](const std::string&) { return true; }), "");
}

}  // namespace
}  // namespace brainspin::quiz

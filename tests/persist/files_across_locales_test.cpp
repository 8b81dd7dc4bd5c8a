// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the game writes or takes in, made under one locale and read under another:
// a German player's record must read the same when the desktop is set to English, a Turkish
// player's import must give the bank it gives everyone else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "persist/set_record_file.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_formats.h"
#include "quiz/set_source.h"
#include "state/files/game_directory.h"
#include "support/saved_games_fixture.h"
#include "support/scoped_locale.h"
#include "trivia/bank_check.h"
#include "trivia/bank_content.h"

namespace brainspin::testing {
namespace {

// A quiz of the Open Trivia Database with a number that has decimals (strtod under de_DE stops at
// its "."), and letters whose case differs in Turkish.
constexpr const char* kOpenTdb = R"({
 "response_code": 0,
 "rating": 4.75,
 "results": [
  {"type": "multiple", "difficulty": "easy", "category": "Science &amp; Nature",
   "question": "Which gas makes up most of Earth&#039;s air?", "correct_answer": "Nitrogen",
   "incorrect_answers": ["Oxygen", "Argon", "Carbon dioxide"]},
  {"type": "boolean", "difficulty": "easy", "category": "Istanbul &amp; Izmir",
   "question": "Istanbul spans two continents.", "correct_answer": "True", "incorrect_answers": ["False"]}
 ]
})";

// A GIFT quiz with a weight that has decimals (a penalty, so the question is still asked) and HTML
// in capitals, whose tag names "LI", "SCRIPT" and "IMG" hold the letter Turkish folds otherwise.
constexpr const char* kGift =
    "$CATEGORY: Capitals\n"
    "\n"
    "::Oslo::Which city is the capital of Norway? {=Oslo ~%-33.33333%Bergen ~%-50%Trondheim ~Stavanger}\n"
    "\n"
    "::List::[html]<UL><LI>Mercury</LI><LI>Venus</LI></UL><SCRIPT>hidden()</SCRIPT>both circle the Sun.{T}\n"
    "\n"
    "::Flag::[HTML]Whose flag is this? <IMG src\\=\"flag.png\"> {=Japan ~China ~Korea ~Vietnam}\n";

constexpr const char* kSourceCsv =
    "category,question,answer,wrong1,wrong2,wrong3\n"
    "1,How many sides has a hexagon?,6,5,7,8\n"
    "2,Which city is the capital of Turkey?,Ankara,Istanbul,Izmir,Bursa\n"
    "3,Light travels faster than sound.,True,,,\n";

SetRecord SampleRecord() {
  SetRecord r;
  r.figures = {1234, 1234.56, 1100.05, 250, 62.5, 3, {10, 4, 0, 0, 0, 1}, {7, 2, 0, 0, 0, 1}, 303.75};
  r.order[0] = {0x9f0c2a61d3b7e845ULL, 52, {4, 17, 30}};
  r.order[5] = {0x0123456789abcdefULL, 3, {1}};
  return r;
}

// A bank's content as its readable source, to compare the content of two banks.
std::string BankSource(const std::string& bytes) {
  const bank::HeaderCheck check = bank::CheckHeader(bytes, static_cast<int64_t>(bytes.size()));
  if (!check.layout) return "not a bank: " + check.problem;
  const quiz::SourceFiles source = quiz::WriteSource(bank::DecodeBank(bytes, *check.layout));
  return source.setText + source.questionsCsv;
}

std::string Imported(const char* text, const char* fileName) {
  const quiz::QuizFormat* format = quiz::FormatOfFile(fileName);
  if (format == nullptr) return std::string("no format for ") + fileName;
  quiz::ImportChoices choices;
  choices.title = "Trivia Nights";
  const quiz::QuizFileImport made = quiz::ImportQuizFile(text, fileName, *format, quiz::TextEncoding::Utf8, choices,
                                                         [](size_t, size_t) { return std::string("set"); });
  if (!made.error.empty() || made.banks.size() != 1) return "no bank: " + made.error;
  return made.banks[0];
}

std::string Compiled() {
  const quiz::CompileResult compiled =
      quiz::CompileSource({"title: Istanbul Nights\ncategory 1: Shapes\ncategory 2: Cities\ncategory 3: Physics\n"
                           "category 4: Four\ncategory 5: Five\ncategory 6: Six\n",
                           kSourceCsv},
                          "set");
  if (!compiled.errors.empty()) return "not compiled: " + quiz::FormatDiagnostic(compiled.errors.front());
  return bank::EncodeBank(compiled.content);
}

// Each bank made from a source or a quiz, under each locale, is the bank made under C byte for
// byte, and reads back under each locale as the same content. What was written under C shows the
// faults it guards against: the decimal weight taken, the capital tags understood.
TEST(FilesAcrossLocales, BanksFromSourcesAndQuizzes) {
  const struct {
    const char* what;
    std::function<std::string()> make;
  } kinds[] = {
      {"bank built from source", Compiled},
      {"Open Trivia Database import", [] { return Imported(kOpenTdb, "night.json"); }},
      {"GIFT import", [] { return Imported(kGift, "NIGHT.GIFT"); }},
  };
  for (const auto& kind : kinds) {
    std::string reference;
    std::string content;
    {
      const ScopedLocale c("C");
      reference = kind.make();
      content = BankSource(reference);
    }
    ASSERT_EQ(content.find("not "), std::string::npos) << kind.what << ": " << reference;
    for (const char* writer : kFileLocales) {
      std::string bytes;
      {
        const ScopedLocale locale(writer);
        ASSERT_TRUE(locale.ok());
        bytes = kind.make();
      }
      EXPECT_EQ(bytes, reference) << kind.what << " written under " << writer;
      for (const char* reader : kFileLocales) {
        const ScopedLocale locale(reader);
        EXPECT_EQ(BankSource(bytes), content) << kind.what << " written under " << writer << ", read under " << reader;
      }
    }
  }
  const std::string gift = BankSource(Imported(kGift, "NIGHT.GIFT"));
  EXPECT_NE(gift.find("Which city is the capital of Norway?,Oslo,Bergen,Trondheim,Stavanger"), std::string::npos)
      << gift;
  EXPECT_NE(gift.find(",Mercury Venus both circle the Sun.,True,"), std::string::npos) << gift;
  EXPECT_EQ(gift.find("Japan"), std::string::npos) << gift;
}

// The record of all games and a saved game, written under each locale, are the same bytes as
// under C and read back under each locale with every figure as it was: "staked 1,00" once made a
// record that the next run under C called damaged and threw away.
TEST_F(SavedGamesTest, RecordAndSavedGameAcrossLocales) {
  const SetRecord record = SampleRecord();
  std::string recordText;
  std::string saveFile;
  state.credits = 1234.5f;
  state.bonusPool = 103.75f;
  state.spinCount = 42;
  state.lastWager = 7;
  {
    const ScopedLocale c("C");
    recordText = EncodeSetRecord(record);
    ASSERT_TRUE(saves.WriteSavedGame(3, "Istanbul Zürich"));
    saveFile = FileBytes();
  }
  ASSERT_NE(recordText.find("\nstaked 1234.56\n"), std::string::npos) << recordText;
  for (const char* writer : kFileLocales) {
    {
      const ScopedLocale locale(writer);
      ASSERT_TRUE(locale.ok());
      EXPECT_EQ(EncodeSetRecord(record), recordText) << "record written under " << writer;
      state.credits = 1234.5f;
      state.bonusPool = 103.75f;
      ASSERT_TRUE(saves.WriteSavedGame(3, "Istanbul Zürich"));
      EXPECT_EQ(FileBytes(), saveFile) << "saved game written under " << writer;
    }
    for (const char* reader : kFileLocales) {
      const ScopedLocale locale(reader);
      std::string why;
      const std::optional<SetRecord> read = DecodeSetRecord(recordText, why);
      EXPECT_TRUE(read && *read == record) << "record read under " << reader << ": " << why;
      state.credits = 0;
      state.bonusPool = 0;
      state.spinCount = 0;
      ASSERT_TRUE(saves.LoadSavedGame(3));
      EXPECT_EQ(state.credits, 1234.5f) << "written under " << writer << ", read under " << reader;
      EXPECT_EQ(state.bonusPool, 103.75f) << "written under " << writer << ", read under " << reader;
      EXPECT_EQ(state.spinCount, 42) << "written under " << writer << ", read under " << reader;
    }
  }
  EXPECT_TRUE(messages.messages.empty());
}

// Names of files and the stems the game makes for them follow ASCII's letter case in every
// locale, so a Turkish desktop finds the same files and names a set as every other does.
TEST(FilesAcrossLocales, NamesAndStems) {
  for (const char* name : kFileLocales) {
    const ScopedLocale locale(name);
    ASSERT_TRUE(locale.ok());
    const quiz::QuizFormat* gift = quiz::FormatOfFile("MOODLE.GIFT");
    const quiz::QuizFormat* json = quiz::FormatOfFile("Trivia.Json");
    EXPECT_TRUE(gift != nullptr && gift->toolName == "gift") << name;
    EXPECT_TRUE(json != nullptr && json->toolName == "opentdb") << name;
    EXPECT_EQ(quiz::StemForTitle("Trivia Nights", [](const std::string&) { return false; }), "TRIVIAN") << name;
    EXPECT_TRUE(SameNameNoCase("imported.qbk", "IMPORTED.QBK")) << name;
  }
}

}  // namespace
}  // namespace brainspin::testing

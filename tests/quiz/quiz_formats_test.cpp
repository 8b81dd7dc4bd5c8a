// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of quiz formats: rows that cannot be mistaken for one another, a file's format by its
// name, and a format added as a row read, ordered and checked like the game's own.
#include "quiz/quiz_formats.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fuzz/quiz_reader_check.h"
#include "quiz/quiz_file.h"
#include "support/trivial_format.h"

namespace brainspin::testing {
namespace {

// Every row can be told apart and read: a name, a reader, extensions in lower case, and a --from
// name no other row has. Of the rows that share an extension, one takes any file of it and each
// other tells its own by what the file holds.
TEST(QuizFormats, RowsAreCompleteAndDistinct) {
  std::set<std::string_view> names, toolNames;
  std::map<std::string_view, int> takingAny, recognising;
  for (const quiz::QuizFormat& format : quiz::QuizFormats()) {
    SCOPED_TRACE(std::string(format.name));
    EXPECT_TRUE(names.insert(format.name).second);
    EXPECT_NE(format.read, nullptr);
    EXPECT_FALSE(format.offer.empty());
    EXPECT_FALSE(format.reads.empty());
    EXPECT_FALSE(format.skips.empty());
    ASSERT_FALSE(format.extensions.empty());
    for (const std::string_view extension : format.extensions) {
      ++(format.recognises == nullptr ? takingAny : recognising)[extension];
      EXPECT_EQ(extension.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ."), std::string_view::npos) << extension;
    }
    if (!format.toolName.empty()) {
      EXPECT_TRUE(toolNames.insert(format.toolName).second) << format.toolName;
    }
  }
  for (const auto& [extension, rows] : takingAny) EXPECT_EQ(rows, 1) << extension << " is taken by several rows";
  for (const auto& [extension, rows] : recognising) {
    EXPECT_EQ(takingAny.count(extension), 1u) << extension << " has no row that takes any file of it";
  }
  EXPECT_GE(toolNames.size(), 5u) << "opentdb, gift, moodle, aiken and sheet";
}

// A file's format is its extension's, in any case, and the last dot counts; a name of no known
// extension has none, the trivial format's included once it is a row.
TEST(QuizFormats, FormatOfAFileName) {
  const std::vector<quiz::QuizFormat> formats = FormatsWithTrivial();
  const struct {
    const char* file;
    const char* format;  // its name, or "" for none
  } cases[] = {
      {"quiz.json", "Open Trivia Database"},
      {"QUIZ.JSON", "Open Trivia Database"},
      {"a.b.gift", "Moodle GIFT"},
      {"export.TXT", "Moodle GIFT"},
      {"questions.xml", "Moodle XML"},
      {"questions.csv", "Spreadsheet CSV"},
      {"pub.triv", "Trivial Lines"},
      {"pub.TL", "Trivial Lines"},
      {"notes.pdf", ""},
      {"json", ""},
      {"quiz.json.bak", ""},
      {"quiz.", ""},
  };
  for (const auto& c : cases) {
    const quiz::QuizFormat* format = quiz::FormatOfFile(c.file, formats);
    EXPECT_EQ(format == nullptr ? "" : std::string(format->name), c.format) << c.file;
  }
  EXPECT_EQ(quiz::FormatOfFile("pub.triv"), nullptr) << "the game's own table has no trivial format";
  EXPECT_EQ(quiz::FormatForTool("trivial", formats)->name, "Trivial Lines");
  EXPECT_EQ(quiz::FormatForTool("", formats), nullptr) << "a format the tool does not import has no name to give";
  EXPECT_EQ(quiz::FormatForTool("csv", formats), nullptr);
  EXPECT_EQ(quiz::FormatForTool("moodle", formats)->name, "Moodle XML");
  EXPECT_EQ(quiz::ExtensionList(kTrivialFormat), "(.triv or .tl)");
}

// Formats that share an extension are told apart by the file's text: a .txt file is Aiken when an
// ANSWER line follows its options before any brace, a .csv file a set's questions when it starts
// with a source's header and a numbered category; otherwise the extension's own format reads it.
TEST(QuizFormats, FormatOfAFilesText) {
  const struct {
    const char* file;
    std::string text;
    const char* format;
  } cases[] = {
      {"q.txt", "Capital of France?\nA. Lyon\nB. Paris\nANSWER: B\n", "Aiken"},
      {"q.TXT",
       "\xEF\xBB\xBF"
       "Capital?\r\nA) Lyon\r\nB) Paris\r\nAnswer: b\r\n",
       "Aiken"},
      {"q.txt", "Capital of France? {=Paris ~Lyon}\n", "Moodle GIFT"},
      // A GIFT question whose text happens to end in an Aiken-like line is still GIFT: its brace comes first.
      {"q.txt", "::t:: Pick one {\n=A. yes\n~B. no\n}\nANSWER: A\n", "Moodle GIFT"},
      {"q.txt", "Capital?\nANSWER: B\n", "Moodle GIFT"},
      {"q.txt", "", "Moodle GIFT"},
      {"mine.csv", "category,question,answer,wrong1,wrong2,wrong3\n3,Q?,a,b,c,d\n", "A set's questions"},
      {"mine.csv", "category,question,answer,wrong1,wrong2,wrong3,wrong4,wrong5,flag\r\n\r\n6,Q?,a,b,c,d,e,f,\r\n",
       "A set's questions"},
      {"mine.csv", "category,question,answer,wrong1\n", "A set's questions"},
      {"sheet.csv", "category,question,answer,wrong1,wrong2,wrong3\nRivers,Q?,a,b,c,d\n", "Spreadsheet CSV"},
      {"sheet.csv", "Category,Question,Answer,Wrong1\n1,Q?,a,b\n", "Spreadsheet CSV"},
      {"sheet.csv", "category;question;answer;wrong1\n1;Q?;a;b\n", "Spreadsheet CSV"},
      {"quiz.xml", "<quiz/>", "Moodle XML"},
  };
  for (const auto& c : cases) {
    const quiz::QuizFormat* format = quiz::FormatOfText(c.file, c.text);
    ASSERT_NE(format, nullptr) << c.file;
    EXPECT_EQ(format->name, c.format) << c.text;
  }
  EXPECT_EQ(quiz::FormatOfText("notes.pdf", "ANSWER: A"), nullptr);
}

// A format that is only a row and its reader imports as the game's own do: its reader's questions
// and skips, its categories in its order, each set compiled and encoded.
TEST(QuizFormats, ARowIsAllAFormatNeeds) {
  const quiz::QuizFileImport imported =
      quiz::ImportQuizFile(kTrivialQuiz, "pub.triv", kTrivialFormat, quiz::TextEncoding::Utf8, quiz::ImportChoices{},
                           [](size_t, size_t) { return std::string("set"); });
  ASSERT_EQ(imported.error, "");
  ASSERT_EQ(imported.banks.size(), 1u);
  const bank::BankContent& set = imported.result.sets.front();
  // As met: Rivers first, though Peaks has more questions.
  EXPECT_EQ(bank::Unpadded(set.categoryNames[0]), "Rivers");
  EXPECT_EQ(bank::Unpadded(set.categoryNames[1]), "Peaks");
  EXPECT_EQ(set.questions[1].size(), 3u);
  ASSERT_EQ(imported.result.skipped.size(), 1u);
  EXPECT_EQ(imported.result.skipped[0].place, "pub.triv:5");

  quiz::QuizFormat mostFirst = kTrivialFormat;
  mostFirst.order = quiz::CategoryOrder::MostQuestionsFirst;
  const quiz::QuizFileImport reordered =
      quiz::ImportQuizFile(kTrivialQuiz, "pub.triv", mostFirst, quiz::TextEncoding::Utf8, quiz::ImportChoices{},
                           [](size_t, size_t) { return std::string("set"); });
  ASSERT_EQ(reordered.banks.size(), 1u);
  EXPECT_EQ(bank::Unpadded(reordered.result.sets.front().categoryNames[0]), "Peaks");
}

// The fuzz target's rule covers every row: the trivial format keeps it over its quiz, and a row
// whose reader breaks it (a whole set and questions besides, which the import would drop) is named.
TEST(QuizFormats, TheFuzzRuleCoversEveryRow) {
  EXPECT_EQ(fuzzing::QuizReadersFault(kTrivialQuiz, FormatsWithTrivial()), "");
  quiz::QuizFormat muddled = kTrivialFormat;
  muddled.name = "Muddled Lines";
  muddled.read = [](std::string_view text, const std::string& fileName, quiz::QuizSink* sink) {
    quiz::QuizReading reading = ReadTrivialLines(text, fileName, sink);
    reading.set = bank::BankContent{};
    return reading;
  };
  std::vector<quiz::QuizFormat> formats = FormatsWithTrivial();
  formats.push_back(muddled);
  EXPECT_EQ(fuzzing::QuizReadersFault(kTrivialQuiz, formats), "Muddled Lines: a whole set and questions besides");
}

}  // namespace
}  // namespace brainspin::testing

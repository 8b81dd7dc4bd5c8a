// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of quiz formats: rows that cannot be mistaken for one another, a file's format by its
// name, and a format added as a row read, ordered and checked like the game's own.
#include "quiz/quiz_formats.h"

#include <gtest/gtest.h>

#include <set>

#include "fuzz/quiz_reader_check.h"
#include "quiz/quiz_file.h"
#include "support/trivial_format.h"

namespace brainspin::testing {
namespace {

// Every row can be told apart and read: a name, a reader, extensions in lower case that no other
// row claims, and a --from name no other row has.
TEST(QuizFormats, RowsAreCompleteAndDistinct) {
  std::set<std::string_view> names, extensions, toolNames;
  for (const quiz::QuizFormat& format : quiz::QuizFormats()) {
    SCOPED_TRACE(std::string(format.name));
    EXPECT_TRUE(names.insert(format.name).second);
    EXPECT_NE(format.read, nullptr);
    EXPECT_FALSE(format.offer.empty());
    EXPECT_FALSE(format.reads.empty());
    EXPECT_FALSE(format.skips.empty());
    ASSERT_FALSE(format.extensions.empty());
    for (const std::string_view extension : format.extensions) {
      EXPECT_TRUE(extensions.insert(extension).second) << extension << " is claimed twice";
      EXPECT_EQ(extension.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ."), std::string_view::npos) << extension;
    }
    if (!format.toolName.empty()) {
      EXPECT_TRUE(toolNames.insert(format.toolName).second) << format.toolName;
    }
  }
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
      {"questions.csv", "A set's questions"},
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
  EXPECT_EQ(quiz::ExtensionList(kTrivialFormat), "(.triv or .tl)");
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

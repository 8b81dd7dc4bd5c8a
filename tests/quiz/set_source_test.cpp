// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set's source compiled into a bank's content and written back: every fault the bank cannot
// hold with its file and line, and a bank's content that comes back as it was.
#include "quiz/set_source.h"

#include <gtest/gtest.h>

#include "support/bank_bytes.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::quiz {
namespace {

constexpr const char* kSetText =
    "# a test set\n"
    "title: Test Set\n"
    "category 1: One\ncategory 2: Two\ncategory 3: Three\n"
    "category 4: Four\ncategory 5: Five\ncategory 6: Six\n";
constexpr const char* kCsvHeader = "category,question,answer,wrong1,wrong2,wrong3\n";

std::string Long(size_t n) { return std::string(n, 'x'); }

// Questions are kept by category in source order; a true/false question keeps its answer in A and
// "T/F" in C; set.txt takes comments, keys in any case and quoted values; a flag column is read.
TEST(SetSource, CompilesTheSource) {
  SourceFiles files;
  files.setText = std::string("\xEF\xBB\xBF") + "# comment\r\n  TITLE :  \" Spaced \"  \r\n" +
                  std::string(kSetText).substr(29) + "reserved 2: RSV\n";
  files.questionsCsv =
      "category,question,answer,wrong1,wrong2,wrong3,flag\n"
      "2,\"Commas, and \"\"quotes\"\"?\",Yes,No,Maybe,Never,*\r\n"
      "1,The sky is blue.,True,,,,\n"
      "\n"
      "2,Caf\u00E9 costs \u20AC?,5,6,7,8,\n";
  const CompileResult result = CompileSource(files, "SRC");
  ASSERT_TRUE(result.errors.empty()) << FormatDiagnostic(result.errors.front());
  const bank::BankContent& c = result.content;
  EXPECT_EQ(c.title, " Spaced") << "a field keeps its leading blanks, never its trailing ones";
  EXPECT_EQ(c.categoryNames[5], "Six");
  EXPECT_EQ(c.reserved[1], "RSV");
  ASSERT_EQ(c.questions[0].size(), 1u);
  EXPECT_EQ(c.questions[0][0].answers, std::vector<std::string>{"True"});
  ASSERT_EQ(c.questions[1].size(), 2u);
  EXPECT_EQ(c.questions[1][0].question, "Commas, and \"quotes\"?");
  EXPECT_EQ(c.questions[1][0].flag, '*');
  EXPECT_EQ(c.questions[1][1].question, "Caf\u00E9 costs \u20AC?");
  EXPECT_EQ(c.questions[1][1].flag, ' ');
  EXPECT_EQ(result.kind, BankKind::Classic);
  EXPECT_FALSE(result.whyUnicode);
}

// Each fault no bank can hold is reported with its file and line; every fault of the source, not
// only the first.
TEST(SetSource, ReportsEachFaultWithItsLine) {
  const std::string ok = "1,A fine question,a,b,c,d\n";
  std::string thousand;
  for (int q = 0; q < 1000; ++q) thousand += "3,Question " + std::to_string(q) + ",a,b,c,d\n";
  const struct {
    const char* what;
    std::string setText;
    std::string csv;
    const char* expected;  // the start of one diagnostic, "file:line: words"
  } cases[] = {
      {"question of 301", kSetText, kCsvHeader + ok + "1," + Long(301) + ",a,b,c,d\n",
       "SRC/questions.csv:3: the question is 301 characters long; at most 300 fit"},
      {"answer of 101", kSetText, kCsvHeader + std::string("1,Q,a,") + Long(101) + ",c,d\n",
       "SRC/questions.csv:2: wrong answer 1 is 101 characters long; at most 100 fit"},
      {"title of 41", "title: " + Long(41) + "\n" + std::string(kSetText).substr(29), kCsvHeader + ok,
       "SRC/set.txt:1: the title is 41 characters long; at most 40 fit"},
      {"category name of 31",
       "title: T\ncategory 1: " + Long(31) +
           "\ncategory 2: B\ncategory 3: C\ncategory 4: D\ncategory 5: E\ncategory 6: F\n",
       kCsvHeader + ok, "SRC/set.txt:2: the category 1 is 31 characters long; at most 30 fit"},
      {"1000 in a category", kSetText, kCsvHeader + thousand,
       "SRC/questions.csv:1001: category 3 has more than 999 questions"},
      {"not UTF-8", kSetText, kCsvHeader + std::string("1,Q \xE9t\xE9,a,b,c,d\n"),
       "SRC/questions.csv:2: the question is not UTF-8"},
      {"duplicate", kSetText, kCsvHeader + ok + "4,Other,a,b,c,d\n5,A fine question,a,b,c,d\n",
       "SRC/questions.csv:4: the same question as on line 2"},
      {"true/false answer", kSetText, kCsvHeader + std::string("1,Is it?,Yes,,,\n"),
       "SRC/questions.csv:2: a true/false question (no wrong answers) needs the answer True or False, not \"Yes\""},
      {"missing category", kSetText, kCsvHeader + ok + ",Q,a,b,c,d\n", "SRC/questions.csv:3: the category is missing"},
      {"unknown category", kSetText, kCsvHeader + std::string("7,Q,a,b,c,d\n"),
       "SRC/questions.csv:2: unknown category \"7\""},
      {"column count", kSetText, kCsvHeader + ok + ok + "1,Q,a,b,c\n",
       "SRC/questions.csv:4: the row has 5 fields; the header has 6"},
      {"unclosed quote", kSetText, kCsvHeader + ok + "1,\"Q,a,b,c,d\n" + ok,
       "SRC/questions.csv:3: a quoted field is not closed"},
      {"quote in a bare field", kSetText, kCsvHeader + std::string("1,Say \"hi\",a,b,c,d\n"),
       "SRC/questions.csv:2: a quote inside an unquoted field"},
      {"text after a quote", kSetText, kCsvHeader + std::string("1,\"Q\"x,a,b,c,d\n"),
       "SRC/questions.csv:2: text follows the closing quote"},
      {"a wrong answer as the right one", kSetText,
       kCsvHeader + std::string("1,Capital of France?,Paris,Lyon,Paris ,Nice\n"),
       "SRC/questions.csv:2: a wrong answer reads the same as the right one"},
      {"a gap in the wrong answers", kSetText, kCsvHeader + std::string("1,Q,a,b,,d\n"),
       "SRC/questions.csv:2: wrong answer 2 is blank but wrong answer 3 is not"},
      {"blank question", kSetText, kCsvHeader + std::string("1,  ,a,b,c,d\n"),
       "SRC/questions.csv:2: the question is blank"},
      {"a line break in a question", kSetText, kCsvHeader + std::string("1,\"Two\nlines\",a,b,c,d\n"),
       "SRC/questions.csv:2: the question holds a control character"},
      {"other header", kSetText, "category,question,answer,wrongs\n1,Q,a,b\n",
       "SRC/questions.csv:1: the first row must be exactly category,question,answer,wrong1,wrong2,wrong3"},
      {"six wrong answers", kSetText,
       "category,question,answer,wrong1,wrong2,wrong3,wrong4,wrong5,wrong6\n1,Q,a,b,c,d,e,f,g\n",
       "SRC/questions.csv:1: the first row must be exactly"},
      {"empty questions", kSetText, "", "SRC/questions.csv: the file is empty"},
      {"missing key", "title: T\ncategory 1: A\n", kCsvHeader + ok, "SRC/set.txt: no \"category 2:\" line"},
      {"unknown key", std::string(kSetText) + "\ncolour: red\n", kCsvHeader + ok,
       "SRC/set.txt:10: unknown key \"colour\""},
      {"key twice", std::string(kSetText) + "Title: Again\n", kCsvHeader + ok,
       "SRC/set.txt:9: \"title\" is given twice (first on line 2)"},
      {"no colon", std::string(kSetText) + "just words\n", kCsvHeader + ok, "SRC/set.txt:9: expected \"key: value\""},
      {"unknown kind", std::string(kSetText) + "bank: wide\n", kCsvHeader + ok,
       "SRC/set.txt:9: the bank is \"classic\" or \"unicode\", not \"wide\""},
      {"a flag in a Unicode set", std::string(kSetText) + "bank: unicode\n",
       "category,question,answer,wrong1,wrong2,wrong3,flag\n1,Q,a,b,c,d,*\n",
       "SRC/questions.csv:2: a flag of its own is kept only by the classic bank"},
      {"reserved bytes in a Unicode set", std::string(kSetText) + "reserved 1: RSV\n",
       kCsvHeader + std::string("1,Q,a,b,c,\xCE\xB4\n"),
       "SRC/set.txt:9: the reserved 1 is kept only by the classic bank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CompileResult result = CompileSource({c.setText, c.csv}, "SRC");
    bool found = false;
    for (const Diagnostic& d : result.errors) found = found || FormatDiagnostic(d).rfind(c.expected, 0) == 0;
    EXPECT_TRUE(found) << (result.errors.empty() ? "no error" : FormatDiagnostic(result.errors.front()));
  }
  // Faults in both files are all told.
  const CompileResult both = CompileSource({"title: T\n", std::string(kCsvHeader) + "9,Q,a,b,c,d\n1,,a,b,c,d\n"}, "");
  EXPECT_EQ(both.errors.size(), 8u);
}

// A set that fits the classic bank is one; anything it cannot hold makes the set a Unicode bank,
// and the first such thing is kept with its line to say why. Named classic in set.txt, the set has
// each of those things for a fault, as the classic bank's sources always had; named Unicode, it is
// one whatever it holds.
TEST(SetSource, ChoosesTheKindOfBank) {
  const std::string ok = "1,A fine question,a,b,c,d\n";
  const struct {
    const char* what;
    std::string setText;
    std::string csv;
    const char* why;  // the start of the reason for a Unicode bank (and of the fault when classic), or ""
  } cases[] = {
      {"all of it fits", kSetText, kCsvHeader + ok + "2,Caf\u00E9 \u20AC?,True,,,\n", ""},
      {"question of 73", kSetText, kCsvHeader + ok + "1," + Long(73) + ",a,b,c,d\n",
       "SRC/questions.csv:3: the question is 73 characters long; at most 72 fit"},
      {"answer of 31", kSetText, kCsvHeader + std::string("1,Q,a,") + Long(31) + ",c,d\n",
       "SRC/questions.csv:2: wrong answer 1 is 31 characters long; at most 30 fit"},
      {"outside Windows-1252", kSetText, kCsvHeader + ok + "1,Q \u4E2D,a,b,c,d\n",
       "SRC/questions.csv:3: the question holds the character '\u4E2D' (U+4E2D), which Windows-1252 cannot hold"},
      {"a Polish title", "title: \xC5\x81\x61migl\xC3\xB3wki\n" + std::string(kSetText).substr(29), kCsvHeader + ok,
       "SRC/set.txt:1: the title holds the character '\xC5\x81' (U+0141)"},
      {"two wrong answers", kSetText, "category,question,answer,wrong1,wrong2\n1,Q,a,b,c\n",
       "SRC/questions.csv:2: the classic bank takes three wrong answers a question; this one has 2"},
      {"five wrong answers", kSetText,
       "category,question,answer,wrong1,wrong2,wrong3,wrong4,wrong5\n1,Q,a,b,c,d,e,f\n2,R,a,b,c,d,,\n",
       "SRC/questions.csv:2: the classic bank takes three wrong answers a question; this one has 5"},
      {"a wrong answer T/F", kSetText, kCsvHeader + std::string("1,Q,a,b,T/F,d\n"),
       "SRC/questions.csv:2: a wrong answer reads T/F, which the classic bank takes for its true/false marker"},
      {"named Unicode", std::string(kSetText) + "bank: unicode\n", kCsvHeader + ok,
       "SRC/set.txt:9: set.txt names the Unicode bank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CompileResult result = CompileSource({c.setText, c.csv}, "SRC");
    ASSERT_TRUE(result.errors.empty()) << FormatDiagnostic(result.errors.front());
    if (*c.why == '\0') {
      EXPECT_EQ(result.kind, BankKind::Classic);
      EXPECT_FALSE(result.whyUnicode);
      continue;
    }
    EXPECT_EQ(result.kind, BankKind::Unicode);
    ASSERT_TRUE(result.whyUnicode);
    EXPECT_EQ(FormatDiagnostic(*result.whyUnicode).rfind(c.why, 0), 0u) << FormatDiagnostic(*result.whyUnicode);
    if (std::string(c.what) == "named Unicode") continue;
    // Named classic, the set has that for a fault and nothing is made.
    const CompileResult refused = CompileSource({c.setText + "bank: classic\n", c.csv}, "SRC");
    ASSERT_FALSE(refused.errors.empty());
    EXPECT_EQ(refused.kind, BankKind::Classic);
    EXPECT_EQ(FormatDiagnostic(refused.errors.front()).rfind(c.why, 0), 0u) << FormatDiagnostic(refused.errors.front());
  }
}

// Writing a bank's content as source and compiling it gives the content back, odd texts
// included: blanks at the ends, quotes, commas, Windows-1252 letters, flags, reserved fields,
// true/false questions, empty categories and a full-width title; and a Unicode bank's texts of any
// script and length, of two to six answers, which build as a Unicode bank again.
TEST(SetSource, WrittenSourceCompilesBackTheSame) {
  bank::BankContent odd;
  odd.title = std::string(40, 'T');
  odd.categoryNames = {"  Leading", "\"Quoted\"", "Comma, name", "", "Caf\u00E9 \u20AC", std::string(30, 'n')};
  odd.reserved = {"12345", "", "Reserved tail text"};
  odd.questions[0] = {{'X', std::string(72, 'q'), {std::string(30, 'a'), "b", "c", "d"}},
                      {'*', "Is water wet?", {"True"}}};
  odd.questions[5] = {{',', "  Indented, \"quoted\" \u201Ctext\u201D", {" x", "\"", ",", "a\"b"}},
                      {' ', "A last one", {"False"}}};
  bank::BankContent plain;
  plain.title = "Plain";
  plain.categoryNames = {"A", "B", "C", "D", "E", "F"};
  plain.questions[2] = {{' ', "Which?", {"This", "That", "Other", "None"}}};
  for (const bank::BankContent& content : {odd, plain, bank::BankContent{}}) {
    const SourceFiles files = WriteSource(content);
    const CompileResult back = CompileSource(files, "");
    ASSERT_TRUE(back.errors.empty()) << FormatDiagnostic(back.errors.front()) << "\n" << files.questionsCsv;
    EXPECT_EQ(back.kind, BankKind::Classic);
    EXPECT_EQ(bank::EncodeBank(back.content), bank::EncodeBank(content)) << files.setText << files.questionsCsv;
  }
  // A flag column is written only when some question has a flag.
  EXPECT_EQ(WriteSource(plain).questionsCsv,
            "category,question,answer,wrong1,wrong2,wrong3\n3,Which?,This,That,Other,None\n");

  bank::BankContent unicode;
  unicode.title = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC";
  unicode.categoryNames = {"Historia", "", "", "", "", std::string(30, 'n')};
  unicode.questions[0] = {{' ', std::string(300, 'q'), {std::string(100, 'a'), "b"}},
                          {' ', "Six?", {"1", "2", "3", "4", "5", "6"}},
                          {' ', "Warszawa le\xC5\xBCy nad Wis\xC5\x82\xC4\x85.", {"True"}}};
  // Even one that would fit the classic bank stays a Unicode bank: its set.txt says so.
  for (const bank::BankContent& content : {unicode, plain}) {
    const SourceFiles files = WriteSource(content, BankKind::Unicode);
    const CompileResult back = CompileSource(files, "");
    ASSERT_TRUE(back.errors.empty()) << FormatDiagnostic(back.errors.front()) << "\n" << files.questionsCsv;
    EXPECT_EQ(back.kind, BankKind::Unicode);
    EXPECT_EQ(bank::EncodeUnicodeBank(back.content), bank::EncodeUnicodeBank(content)) << files.questionsCsv;
  }
  EXPECT_EQ(WriteSource(unicode, BankKind::Unicode)
                .questionsCsv.rfind("category,question,answer,wrong1,wrong2,wrong3,wrong4,wrong5\n1,qqqq", 0),
            0u);
}

// A questions.csv alone is a whole set, its categories numbered; its first fault names the file.
TEST(SetSource, ReadSetQuestions) {
  const QuizReading read = ReadSetQuestions(std::string(kCsvHeader) + "2,Q?,a,b,c,d\n", "mine.csv");
  EXPECT_EQ(read.source.error, "");
  ASSERT_TRUE(read.set.has_value());
  EXPECT_EQ(read.set->categoryNames[1], "Category 2");
  EXPECT_EQ(read.set->questions[1].size(), 1u);
  const QuizReading bad = ReadSetQuestions(std::string(kCsvHeader) + "2,Q?,a,b,c,d\n8,Q?,a,b,c,d\n", "mine.csv");
  EXPECT_FALSE(bad.set.has_value());
  EXPECT_EQ(bad.source.error, "mine.csv:3: unknown category \"8\"; categories are numbered 1 to 6");
  EXPECT_EQ(ReadSetQuestions("", "empty.csv").source.error.rfind("empty.csv: the file is empty", 0), 0u);
}

}  // namespace
}  // namespace brainspin::quiz

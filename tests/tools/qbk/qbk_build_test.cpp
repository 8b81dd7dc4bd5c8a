// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "qbk_fixture.h"

namespace brainspin {
namespace {

using testing::Bytes;
using testing::kCsvHeader;
using testing::kSetText;
using testing::Pad;
using testing::Qbk;
using testing::TempDir;

// Questions are stored grouped by category in source order; a true/false question keeps its
// answer in A, "T/F" in C and B, D blank; quoted fields keep their commas and quotes.
TEST(QbkBuild, WritesTheBank) {
  TempDir dir;
  dir.Write("SRC/set.txt", kSetText);
  dir.Write("SRC/questions.csv", std::string(kCsvHeader) +
                                     "2,\"Commas, and \"\"quotes\"\"?\",Yes,No,Maybe,Never\r\n"
                                     "1,The sky is blue.,True,,,\n"
                                     "\n"
                                     "2,Caf\u00E9 costs \u20AC?,5,6,7,8\n"
                                     "1,\"Two\nlines\",a,b,c,d\n");
  const auto run = Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/TESTSET.QBK"});
  // The line break inside a quoted field is no text the game can show.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("SRC/questions.csv:6: the question holds a control character"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/TESTSET.QBK"));

  dir.Write("SRC/questions.csv", std::string(kCsvHeader) +
                                     "2,\"Commas, and \"\"quotes\"\"?\",Yes,No,Maybe,Never\r\n"
                                     "1,The sky is blue.,True,,,\n"
                                     "\n"
                                     "2,Caf\u00E9 costs \u20AC?,5,6,7,8\n");
  ASSERT_EQ(Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/TESTSET.QBK"}).status, 0);
  std::string expected = Pad("Test Set", 40);
  for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six"}) expected += Pad(name, 30);
  expected += "  1  2  0  0  0  0" + std::string(50, ' ');
  expected += " " + Pad("The sky is blue.", 72) + Pad("True", 30) + Pad("", 30) + Pad("T/F", 30) + Pad("", 30);
  expected +=
      " " + Pad("Commas, and \"quotes\"?", 72) + Pad("Yes", 30) + Pad("No", 30) + Pad("Maybe", 30) + Pad("Never", 30);
  expected += " " + Pad("Caf\xE9 costs \x80?", 72) + Pad("5", 30) + Pad("6", 30) + Pad("7", 30) + Pad("8", 30);
  EXPECT_EQ(Bytes(dir.path() + "/TESTSET.QBK"), expected);
}

struct BuildErrorCase {
  const char* what;
  std::string setText;
  std::string rows;      // questions.csv after its header
  const char* expected;  // "file:line: words"
};

std::string Long(size_t n) { return std::string(n, 'x'); }

// Each fault the format cannot hold is reported with its file and line, and nothing is written.
TEST(QbkBuild, ReportsEachFaultWithItsLine) {
  const std::string ok = "1,A fine question,a,b,c,d\n";
  std::string thousand;
  for (int q = 0; q < 1000; ++q) thousand += "3,Question " + std::to_string(q) + ",a,b,c,d\n";
  const BuildErrorCase cases[] = {
      {"question of 73", kSetText, ok + "1," + Long(73) + ",a,b,c,d\n",
       "questions.csv:3: the question is 73 characters long; at most 72 fit"},
      {"answer of 31", kSetText, "1,Q,a," + Long(31) + ",c,d\n",
       "questions.csv:2: wrong answer 1 is 31 characters long; at most 30 fit"},
      {"title of 41", "title: " + Long(41) + "\n" + std::string(kSetText).substr(29), ok,
       "set.txt:1: the title is 41 characters long; at most 40 fit"},
      {"1000 in a category", kSetText, thousand, "questions.csv:1001: category 3 has more than 999 questions"},
      {"outside Windows-1252", kSetText, ok + "1,Q \u4E2D,a,b,c,d\n",
       "questions.csv:3: the question holds the character '\u4E2D' (U+4E2D), which Windows-1252 cannot hold"},
      {"not UTF-8", kSetText, "1,Q \xE9t\xE9,a,b,c,d\n",
       "questions.csv:2: the question holds a byte sequence that is not UTF-8"},
      {"duplicate", kSetText, ok + "4,Other,a,b,c,d\n5,A fine question,a,b,c,d\n",
       "questions.csv:4: the same question as on line 2"},
      {"true/false answer", kSetText, "1,Is it?,Yes,,,\n",
       "questions.csv:2: a true/false question (no wrong answers) needs the answer True or False, not \"Yes\""},
      {"missing category", kSetText, ok + ",Q,a,b,c,d\n", "questions.csv:3: the category is missing"},
      {"unknown category", kSetText, "7,Q,a,b,c,d\n", "questions.csv:2: unknown category \"7\""},
      {"column count", kSetText, ok + ok + "1,Q,a,b,c\n", "questions.csv:4: the row has 5 fields; the header has 6"},
      {"unclosed quote", kSetText, ok + "1,\"Q,a,b,c,d\n" + ok, "questions.csv:3: a quoted field is not closed"},
      {"quote in a bare field", kSetText, "1,Say \"hi\",a,b,c,d\n",
       "questions.csv:2: a quote inside an unquoted field"},
      {"text after a quote", kSetText, "1,\"Q\"x,a,b,c,d\n", "questions.csv:2: text follows the closing quote"},
      {"some wrong answers", kSetText, "1,Q,a,b,,d\n", "questions.csv:2: a question needs three wrong answers"},
      {"wrong answer T/F", kSetText, "1,Q,a,b,T/F,d\n", "questions.csv:2: a wrong answer cannot read T/F"},
      {"blank question", kSetText, "1,  ,a,b,c,d\n", "questions.csv:2: the question is blank"},
      {"missing key", "title: T\ncategory 1: A\n", ok, "set.txt: no \"category 2:\" line"},
      {"unknown key", std::string(kSetText) + "\ncolour: red\n", ok, "set.txt:10: unknown key \"colour\""},
      {"key twice", std::string(kSetText) + "Title: Again\n", ok,
       "set.txt:9: \"title\" is given twice (first on line 2)"},
      {"no colon", std::string(kSetText) + "just words\n", ok, "set.txt:9: expected \"key: value\""},
  };
  for (const BuildErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("SRC/set.txt", c.setText);
    dir.Write("SRC/questions.csv", kCsvHeader + c.rows);
    const std::string bank = dir.path() + "/OUTSIDE.QBK";
    const auto run = Qbk({"build", dir.path() + "/SRC", "-o", bank});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(dir.path() + "/SRC/" + c.expected), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("was not written"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(bank));
  }
}

// A category name over 30 characters and a header row other than the six columns are refused.
TEST(QbkBuild, RefusesLongNamesAndOtherHeaders) {
  struct Case {
    std::string setText;
    std::string csv;
    const char* expected;
  } cases[] = {
      {std::string(kSetText) + "", "category,question,answer,wrong1,wrong2\n1,Q,a,b,c\n",
       "questions.csv:1: the first row must be exactly category,question,answer,wrong1,wrong2,wrong3"},
      {"title: T\ncategory 1: " + Long(31) +
           "\ncategory 2: B\ncategory 3: C\ncategory 4: D\ncategory 5: E\ncategory 6: F\n",
       std::string(kCsvHeader) + "1,Q,a,b,c,d\n", "set.txt:2: the category 1 is 31 characters long; at most 30 fit"},
      {kSetText, "", "questions.csv: the file is empty"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("SRC/set.txt", c.setText);
    dir.Write("SRC/questions.csv", c.csv);
    const auto run = Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/OUTSIDE.QBK"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  }
}

// Every command explains itself; a wrong command line is refused with status 2.
TEST(Qbk, HelpAndUsage) {
  for (const char* command : {"build", "dump", "check"}) {
    const auto run = Qbk({command, "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(std::string("Usage: brainspin-qbk ") + command, 0), 0U) << run.out;
  }
  EXPECT_EQ(Qbk({"--help"}).status, 0);
  EXPECT_EQ(Qbk({}).status, 2);
  EXPECT_EQ(Qbk({"frobnicate"}).status, 2);
  EXPECT_EQ(Qbk({"build", "only-a-folder"}).status, 2);
}

}  // namespace
}  // namespace brainspin

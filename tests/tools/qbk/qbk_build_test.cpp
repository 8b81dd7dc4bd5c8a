// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "qbk_fixture.h"
#include "trivia/unicode_bank.h"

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

// Every fault of the source is told with its file under SETDIR and its line, the count of them
// closes the report, and nothing is written (the faults themselves: tests/quiz/set_source_test).
TEST(QbkBuild, ReportsEveryFaultAndWritesNothing) {
  TempDir dir;
  dir.Write("SRC/set.txt", std::string(kSetText) + "colour: red\n");
  dir.Write("SRC/questions.csv", std::string(kCsvHeader) + "1,A fine question,a,b,c,d\n7,Q,a,b,c,d\n");
  const std::string bank = dir.path() + "/OUTSIDE.QBK";
  const auto run = Qbk({"build", dir.path() + "/SRC", "-o", bank});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            dir.path() + "/SRC/set.txt:9: unknown key \"colour\" (title, category 1 to category 6, reserved 1 " +
                "to 3, bank)\n" + dir.path() + "/SRC/questions.csv:3: unknown category \"7\"; categories are " +
                "numbered 1 to 6\nbrainspin-qbk: 2 errors; " + bank + " was not written\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(bank));
}

// A source the classic bank cannot hold builds a Unicode bank: the name asked for takes its kind's
// extension, the tool says why, and warns of a bank of the other kind under the same name. Named
// classic, the same source is refused with the place of what does not fit.
TEST(QbkBuild, ASetTheClassicBankCannotHoldIsAUnicodeBank) {
  TempDir dir;
  dir.Write("SRC/set.txt", kSetText);
  const std::string question = std::string(80, 'q') + "?";
  dir.Write("SRC/questions.csv", std::string(kCsvHeader) + "1," + question + ",a,b,c,d\n2,Two?,x,y,,\n");
  dir.Write("TESTSET.QBK", "an older bank of the same name");
  const auto run = Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/TESTSET.QBK"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, dir.path() + "/TESTSET.QBU: \"Test Set\", 2 questions\nnote: a Unicode bank, since the classic " +
                         "bank cannot hold the set (" + dir.path() +
                         "/SRC/questions.csv:2: the question is 81 characters long; at most 72 fit)\n");
  EXPECT_NE(run.err.find("TESTSET.QBK is there too, a bank of the other kind"), std::string::npos) << run.err;
  EXPECT_EQ(Bytes(dir.path() + "/TESTSET.QBK"), "an older bank of the same name");
  bank::BankContent expected;
  expected.title = "Test Set";
  expected.categoryNames = {"One", "Two", "Three", "Four", "Five", "Six"};
  expected.questions[0] = {{' ', question, {"a", "b", "c", "d"}}};
  expected.questions[1] = {{' ', "Two?", {"x", "y"}}};
  EXPECT_EQ(Bytes(dir.path() + "/TESTSET.QBU"), bank::EncodeUnicodeBank(expected));

  dir.Write("SRC/set.txt", std::string(kSetText) + "bank: classic\n");
  const auto classic = Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/CLASSIC.qbk"});
  EXPECT_EQ(classic.status, 1);
  EXPECT_NE(classic.err.find("SRC/questions.csv:2: the question is 81 characters long; at most 72 fit"),
            std::string::npos)
      << classic.err;
  EXPECT_NE(
      classic.err.find("SRC/questions.csv:3: the classic bank takes three wrong answers a question; this one has 1"),
      std::string::npos)
      << classic.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/CLASSIC.qbk"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/CLASSIC.qbu"));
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

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "qbk_fixture.h"
#include "trivia/unicode_bank.h"

namespace brainspin {
namespace {

using testing::BankHeader;
using testing::BankRecord;
using testing::BankWithCounts;
using testing::Bytes;
using testing::Pad;
using testing::Qbk;
using testing::TempDir;

struct RoundTripCase {
  const char* what;
  std::string bank;
};

std::string OddHeader(const std::string& title, const std::array<std::string, 6>& names, const std::string& counts,
                      const std::string& reserved) {
  std::string h = Pad(title, 40);
  for (const auto& n : names) h += Pad(n, 30);
  return h + counts + Pad(reserved, 50);
}

// Dumping a bank and building the dump gives the bank back byte for byte, odd ones included:
// flag and reserved bytes, spaces at the start of texts, full-width fields, quotes and commas,
// Windows-1252 letters, true/false questions and empty categories.
TEST(QbkDump, BuildingTheDumpGivesTheSameBank) {
  const std::string forty(40, 'T');
  const RoundTripCase cases[] = {
      {"plain", BankWithCounts("Plain", {2, 1, 0, 3, 0, 1})},
      {"empty", BankWithCounts("", {0, 0, 0, 0, 0, 0})},
      {"odd", OddHeader(forty, {"  Leading", "\"Quoted\"", "Comma, name", "", "Caf\xE9 \x80", std::string(30, 'n')},
                        "  2  1  0  0  0  1", "12345RSRV2Reserved tail text") +
                  BankRecord(std::string(72, 'q'), std::string(30, 'a'), "b", "c", "d", 'X') +
                  BankRecord("Is water wet?", "True", "", "T/F", "", '*') +
                  BankRecord("  Indented, \"quoted\" \x93text\x94", " x", "\"", ",", "a\"b", ',') +
                  BankRecord("A last one", "False", "", "T/F", "", ' ')},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string bank = dir.Write("ORIGINL.QBK", c.bank);
    const auto dump = Qbk({"dump", bank, "-o", dir.path() + "/SRC"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    const auto build = Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/REBUILT.QBK"});
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(Bytes(dir.path() + "/REBUILT.QBK"), c.bank);
  }
}

// A dump never replaces sources unasked, and says where a rebuild would differ.
TEST(QbkDump, KeepsSourcesAndWarnsOfLoss) {
  TempDir dir;
  const std::string bank =
      dir.Write("UNDEFIN.QBK", BankHeader("Odd", {"  1", "", "", "", "", ""}) + BankRecord("Byte \x81 undefined"));
  dir.Write("SRC/set.txt", "mine");
  auto run = Qbk({"dump", bank, "-o", dir.path() + "/SRC"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("exists; use --force"), std::string::npos) << run.err;
  EXPECT_EQ(Bytes(dir.path() + "/SRC/set.txt"), "mine");
  run = Qbk({"dump", bank, "-o", dir.path() + "/SRC", "--force"});
  EXPECT_EQ(run.status, 0);
  // The undefined byte comes back as U+FFFD, which only a Unicode bank holds.
  EXPECT_NE(run.err.find("warning: building this source gives a Unicode bank rather than a classic one (" + dir.path() +
                         "/SRC/questions.csv:2: the question holds the character"),
            std::string::npos)
      << run.err;
  // Left-aligned counts read the same in the game but come back right-aligned.
  const std::string left = dir.Write("LEFTCNT.QBK", BankHeader("Left", {"1  ", "", "", "", "", ""}) + BankRecord("Q"));
  run = Qbk({"dump", left, "-o", dir.path() + "/LEFT"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("gives a different bank, from the header (byte 220)"), std::string::npos) << run.err;
}

// A Unicode bank dumps as a source that says so and has as many wrong-answer columns as its
// questions need; building it gives the bank back byte for byte. check reads it as the game does:
// sound, with its names, or damaged at the line of the fault.
TEST(QbkDump, AUnicodeBankComesBackAndIsChecked) {
  bank::BankContent content;
  content.title = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC";
  content.categoryNames = {"Historia", "", "", "", "", "Nauka"};
  content.questions[0] = {{' ', std::string(300, 'q'), {"a", "b", "c", "d", "e", "f"}}, {' ', "Short?", {"Yes", "No"}}};
  content.questions[5] = {{' ', "Warszawa le\xC5\xBCy nad Wis\xC5\x82\xC4\x85.", {"True"}}};
  TempDir dir;
  const std::string original = bank::EncodeUnicodeBank(content);
  const std::string bank = dir.Write("GREEKST.QBU", original);
  const auto dump = Qbk({"dump", bank, "-o", dir.path() + "/SRC"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_EQ(dump.err, "");
  EXPECT_NE(Bytes(dir.path() + "/SRC/set.txt").find("\nbank: unicode\n"), std::string::npos);
  EXPECT_EQ(Bytes(dir.path() + "/SRC/questions.csv")
                .rfind("category,question,answer,wrong1,wrong2,wrong3,wrong4,wrong5\n", 0),
            0u);
  const auto build = Qbk({"build", dir.path() + "/SRC", "-o", dir.path() + "/REBUILT.QBU"});
  ASSERT_EQ(build.status, 0) << build.err;
  EXPECT_EQ(Bytes(dir.path() + "/REBUILT.QBU"), original);

  const auto sound = Qbk({"check", bank});
  EXPECT_EQ(sound.status, 0);
  EXPECT_EQ(sound.out, bank + "\n  title: \"" + content.title +
                           "\"\n  category 1: \"Historia\", 2 questions\n  category 2: \"\", 0 questions\n"
                           "  category 3: \"\", 0 questions\n  category 4: \"\", 0 questions\n"
                           "  category 5: \"\", 0 questions\n  category 6: \"Nauka\", 1 question\n"
                           "  3 questions in all\n  a Unicode bank, version 1\n" +
                           bank + ": sound\n");
  std::string cut = original.substr(0, original.size() - 4);
  dir.Write("CUTSHRT.QBU", cut);
  const auto damaged = Qbk({"check", dir.path() + "/CUTSHRT.QBU"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out,
            dir.path() + "/CUTSHRT.QBU: damaged: the file ends before its \"end\" line: it is cut short\n");
}

struct CheckCase {
  const char* what;
  std::string bank;
  int status;
  const char* expected;
};

// check reads the bank as the game does: damaged headers, missing records and true/false markers
// that disagree with their record make it fail; a sound bank lists its title and counts.
TEST(QbkCheck, ReportsDamage) {
  const std::string header = BankHeader("Checked", {"  1", "  1", "", "", "", ""});
  const CheckCase cases[] = {
      {"sound", header + BankRecord("Q1") + BankRecord("Q2", "True", "", "T/F", ""), 0,
       "  category 2: \"Category 2\", 1 question\n  category 3: \"Category 3\", 0 questions\n"},
      {"short header", header.substr(0, 287), 1, "damaged: the file is 287 bytes long"},
      // A count field is read by its leading number, none counting 0; check still warns.
      {"no number", BankHeader("Checked", {"one", "  1", "", "", "", ""}) + BankRecord("Q1"), 0,
       "warning: the count of category 1 reads \"one\", which the game reads as 0"},
      {"a number and more", BankHeader("Checked", {"1x ", "", "", "", "", ""}) + BankRecord("Q1"), 0,
       "warning: the count of category 1 reads \"1x \", which the game reads as 1"},
      {"negative", BankHeader("Checked", {"-1 ", "", "", "", "", ""}), 1, "reads \"-1 \", a negative number"},
      {"larger than any bank", header + BankRecord("Q1") + BankRecord("Q2") + std::string(1157200, ' '), 1,
       "damaged: larger than any question bank"},
      {"counts beyond the file", header + BankRecord("Q1"), 1, "counts 2 questions but the file holds only 1"},
      {"true/false answer", header + BankRecord("Q1") + BankRecord("Q2", "Maybe", "", "T/F", ""), 1,
       "question 1 (category 2): true/false question whose answer A reads \"Maybe\""},
      {"true/false with B", header + BankRecord("Q1", "False", "Oops", "T/F", "") + BankRecord("Q2"), 1,
       "question 0 (category 1): true/false question with text in answer B or D"},
      {"true/false with D", header + BankRecord("Q1") + BankRecord("Q2", "True", "", "T/F", "Oops"), 1,
       "question 1 (category 2): true/false question with text in answer B or D"},
      {"blank wrong answer", header + BankRecord("Q1", "a", "b", "", "d") + BankRecord("Q2"), 1,
       "question 0 (category 1): a wrong answer is blank"},
      {"blank last answer", header + BankRecord("Q1") + BankRecord("Q2", "a", "b", "c", ""), 1,
       "question 1 (category 2): a wrong answer is blank"},
      // What qbk build would refuse but the game reads: a sound bank with warnings.
      {"tab in a wrong answer", header + BankRecord("Q1", "a", "b\tc", "c", "d") + BankRecord("Q2"), 0,
       "warning: question 0 (category 1), answer B holds a tab; brainspin-qbk build would refuse it"},
      {"undefined byte in a question", header + BankRecord("Q1") + BankRecord("Caf\x81 au lait?"), 0,
       "warning: question 1 (category 2), question holds the byte 0x81, which Windows-1252 leaves undefined"},
      {"control character in the title", BankHeader("Bad\x01Title", {"  1", "", "", "", "", ""}) + BankRecord("Q1"), 0,
       "warning: header, title holds a control character"},
      {"undefined byte in a category name",
       OddHeader("Checked", {"Sci\x9D", "", "", "", "", ""}, "  1" + std::string(15, ' '), "") + BankRecord("Q1"), 0,
       "warning: header, category name 1 holds the byte 0x9D"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string bank = dir.Write("CHECKED.QBK", c.bank);
    const auto run = Qbk({"check", bank});
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    if (c.status == 0) {
      EXPECT_NE(run.out.find(": sound\n"), std::string::npos) << run.out;
    }
    const bool warned = std::string_view(c.expected).find("warning:") != std::string_view::npos;
    EXPECT_EQ(run.out.find("warning:") != std::string::npos, warned) << run.out;
  }
}

}  // namespace
}  // namespace brainspin

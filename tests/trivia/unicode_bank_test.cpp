// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/unicode_bank.h"

#include <gtest/gtest.h>

#include <string>

namespace brainspin::bank {
namespace {

// A small bank as the format lays it out, line by line: two categories with questions, a
// true/false one among them.
const std::string kSmallBank =
    "brainspin question bank: 1\n"
    "title: \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC i polski\n"  // Ελληνικά i polski
    "category 1: Historia\n"
    "category 2: \xCE\xA6\xCF\x8D\xCF\x83\xCE\xB7\n"  // Φύση
    "category 3:\n"
    "category 4:\n"
    "category 5:\n"
    "category 6:\n"
    "questions: 2 1 0 0 0 0\n"
    "question: Kt\xC3\xB3ry kr\xC3\xB3l za\xC5\x82o\xC5\xBCy\xC5\x82 Akademi\xC4\x99 Krakowsk\xC4\x85?\n"  // Który król
                                                                                                           // założył...
    "answer: Kazimierz Wielki\n"
    "wrong: Boles\xC5\x82\x61w Chrobry\n"
    "wrong: Mieszko I\n"
    "question: Warszawa le\xC5\xBCy nad Wis\xC5\x82\xC4\x85.\n"
    "answer: True\n"
    "question: \xCE\xA0\xCF\x8C\xCF\x83\xCE\xB1 \xCF\x80\xCF\x8C\xCE\xB4\xCE\xB9\xCE\xB1 "
    "\xCE\xAD\xCF\x87\xCE\xB5\xCE\xB9 \xCE\xB7 "
    "\xCE\xB1\xCF\x81\xCE\xAC\xCF\x87\xCE\xBD\xCE\xB7;\n"
    "answer: 8\n"
    "wrong: 6\n"
    "wrong: 10\n"
    "wrong: 4\n"
    "wrong: 12\n"
    "wrong: 2\n"
    "end\n";

// Builds by hand the content that kSmallBank spells out as text, so the two have to be edited
// together: the first test encodes this and compares the bytes. In each record the first answer is
// the right one and the others are the wrong ones in the order of their lines. A record with
// "True" as its single answer is the true/false one.
BankContent SmallContent() {
  BankContent c;
  c.title = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC i polski";
  // All six names are given, the unused ones as empty strings. An empty name is written as
  // "category 3:" with no space after the colon.
  c.categoryNames = {"Historia", "\xCE\xA6\xCF\x8D\xCF\x83\xCE\xB7", "", "", "", ""};
  c.questions[0].push_back({' ',
                            "Kt\xC3\xB3ry kr\xC3\xB3l za\xC5\x82o\xC5\xBCy\xC5\x82 Akademi\xC4\x99 Krakowsk\xC4\x85?",
                            {"Kazimierz Wielki", "Boles\xC5\x82\x61w Chrobry", "Mieszko I"}});
  c.questions[0].push_back({' ', "Warszawa le\xC5\xBCy nad Wis\xC5\x82\xC4\x85.", {"True"}});
  c.questions[1].push_back(
      {' ',
       "\xCE\xA0\xCF\x8C\xCF\x83\xCE\xB1 \xCF\x80\xCF\x8C\xCE\xB4\xCE\xB9\xCE\xB1 \xCE\xAD\xCF\x87\xCE\xB5"
       "\xCE\xB9 \xCE\xB7 \xCE\xB1\xCF\x81\xCE\xAC\xCF\x87\xCE\xBD\xCE\xB7;",
       {"8", "6", "10", "4", "12", "2"}});
  return c;
}

// Compares the title, the category names and each record's question and answers, with answers in
// the same order. The one-character member that SmallContent sets to a space is left out of the
// comparison.
bool SameContent(const BankContent& a, const BankContent& b) {
  if (a.title != b.title || a.categoryNames != b.categoryNames) return false;
  for (size_t c = 0; c < a.questions.size(); ++c) {
    // The sizes are compared first, so that q is a valid index into both lists in the loop below.
    if (a.questions[c].size() != b.questions[c].size()) return false;
    for (size_t q = 0; q < a.questions[c].size(); ++q) {
      if (a.questions[c][q].question != b.questions[c][q].question) return false;
      if (a.questions[c][q].answers != b.questions[c][q].answers) return false;
    }
  }
  return true;
}

// The content writes as the lines above, byte for byte, and reads back the same; the layout finds
// every record where it starts, and each record read alone decodes as the whole file did.
TEST(UnicodeBank, WrittenReadAndWrittenAgainAlike) {
  const BankContent content = SmallContent();
  const std::string bytes = EncodeUnicodeBank(content);
  EXPECT_EQ(bytes, kSmallBank);
  const HeaderCheck check = CheckUnicodeBank(bytes);
  // Fatal on failure, since the next line dereferences the layout. The reference taken there
  // points into check, which has to outlive it.
  ASSERT_TRUE(check.layout) << check.problem;
  const BankLayout& layout = *check.layout;
  EXPECT_EQ(layout.kind, BankKind::Unicode);
  EXPECT_EQ(layout.totalQuestions, 3);
  // Questions are numbered from 0 across the whole bank: category 1 holds questions 0 and 1, so
  // category 2 starts at 2.
  EXPECT_EQ(layout.categoryIndex[1].first, 2);
  EXPECT_EQ(layout.categoryIndex[1].count, 1);
  // Three questions give four offsets, one for the start of each record and a last one for the
  // "end" line. Record q is therefore the bytes from offset q up to offset q + 1, for the last
  // record too.
  ASSERT_EQ(layout.questionOffsets.size(), 4u);
  EXPECT_EQ(bytes.substr(static_cast<size_t>(layout.questionOffsets[1]), 18), "question: Warszawa");
  EXPECT_EQ(bytes.substr(static_cast<size_t>(layout.questionOffsets[3])), "end\n");
  // The header is all that stands before the first record, the line of counts included.
  EXPECT_EQ(layout.header, bytes.substr(0, static_cast<size_t>(layout.questionOffsets[0])));
  ASSERT_TRUE(check.text);
  EXPECT_EQ(check.text->title, content.title);
  EXPECT_EQ(check.text->categories, content.categoryNames);

  const BankContent back = DecodeUnicodeBank(bytes, layout);
  EXPECT_TRUE(SameContent(back, content));
  EXPECT_EQ(EncodeUnicodeBank(back), bytes);
  std::string problem;
  // Cuts out the last record, from its own offset to that of the "end" line, and decodes it
  // without the header. Its six answers are the right one and five wrong ones.
  const auto record =
      DecodeUnicodeRecord(bytes.substr(static_cast<size_t>(layout.questionOffsets[2]),
                                       static_cast<size_t>(layout.questionOffsets[3] - layout.questionOffsets[2])),
                          problem);
  ASSERT_TRUE(record) << problem;
  EXPECT_EQ(record->answers.size(), 6u);
  // A file edited on Windows, its lines ending in CR LF, reads the same, and so does one Notepad
  // saved with UTF-8's byte-order mark before its first line.
  std::string crlf;
  // Both arms of the conditional are strings, because a line feed grows to two characters while
  // any other character stays one.
  for (const char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& windows : {crlf, "\xEF\xBB\xBF" + crlf}) {
    // The added bytes move every record, so the edited file needs a layout of its own; the one
    // found for the original bytes would point to the wrong places.
    const HeaderCheck edited = CheckUnicodeBank(windows);
    ASSERT_TRUE(edited.layout) << edited.problem;
    EXPECT_TRUE(SameContent(DecodeUnicodeBank(windows, *edited.layout), content));
    EXPECT_EQ(DecodeUnicodeHeader(edited.layout->header).title, content.title);
  }
}

// The longest texts the bank holds, in a script of four-byte characters, stand within its bounds.
TEST(UnicodeBank, HoldsTheLongestTextsAndNoLonger) {
  std::string question;
  std::string answer;
  // The limits count characters, not bytes: at four bytes each, 300 characters make a question of
  // 1200 bytes.
  for (size_t i = 0; i < kMostQuestionCharacters; ++i) question += "\xF0\x9D\x90\x80";  // 𝐀
  for (size_t i = 0; i < kMostAnswerCharacters; ++i) answer += "\xF0\x9D\x90\x81";
  BankContent content;
  content.title = std::string(kMostTitleCharacters, 'T');
  content.categoryNames[0] = std::string(kMostCategoryCharacters, 'C');
  content.questions[0].push_back({' ', question, std::vector<std::string>(kMostAnswers, answer)});
  // Puts a one-byte letter in place of the first four-byte character. The right answer keeps its
  // full length in characters but now differs from the wrong ones, which stay alike.
  content.questions[0][0].answers[0] = "A" + answer.substr(4);
  const std::string bytes = EncodeUnicodeBank(content);
  const HeaderCheck check = CheckUnicodeBank(bytes);
  ASSERT_TRUE(check.layout) << check.problem;
  EXPECT_LT(static_cast<int64_t>(bytes.size()), kMostUnicodeBankBytes);
  // One character over the limit is told with both numbers, while a text of just the limit gives
  // an empty string, which means no problem.
  EXPECT_EQ(UnicodeTextProblem(question + "x", "the question", kMostQuestionCharacters),
            "the question is 301 characters long; at most 300 fit");
  EXPECT_EQ(UnicodeTextProblem(question, "the question", kMostQuestionCharacters), "");
}

// Every kind of damage is told with the line it is on (and the question, for a record's); none
// of them gives a layout.
TEST(UnicodeBank, DamageIsNamedWithItsPlace) {
  // Returns a copy of kSmallBank with the first occurrence of a text replaced, so the text has to
  // be long enough to hit the intended line. The check reports a text that is not in the bank, for
  // which replace would throw.
  const auto replaced = [](const std::string& from, const std::string& to) {
    std::string bank = kSmallBank;
    const size_t at = bank.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return bank.replace(at, from.size(), to);
  };
  const std::string sixWrong = replaced("wrong: 2\n", "wrong: 2\nwrong: 14\n");
  const struct {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"cut short after a record", kSmallBank.substr(0, kSmallBank.size() - 4),
       "the file ends before its \"end\" line"},
      {"cut inside a line", kSmallBank.substr(0, kSmallBank.size() - 10), "the file ends inside line 22"},
      {"cut inside a character", kSmallBank.substr(0, kSmallBank.find("Krakowsk") + 9) + "\n",
       "line 10, question 0 (category 1): the question is not UTF-8"},
      {"a question over its length", replaced("question: Warszawa", "question: " + std::string(300, 'x') + "Warszawa"),
       "line 14, question 1 (category 1): the question is 324 characters long; at most 300 fit"},
      {"an answer over its length", replaced("answer: 8\n", "answer: " + std::string(101, '8') + "\n"),
       "line 17, question 2 (category 2): the answer is 101 characters long; at most 100 fit"},
      {"bad UTF-8", replaced("answer: Kazimierz", "answer: Kazimierz \xC3\x28"),
       "line 11, question 0 (category 1): the answer is not UTF-8"},
      {"too many answers", sixWrong, "line 23, question 2 (category 2): too many answers"},
      {"a control character", replaced("Mieszko I", "Mieszko\tI"),
       "line 13, question 0 (category 1): a wrong answer holds a control character (U+0009)"},
      {"more counted than there are", replaced("questions: 2 1 0", "questions: 2 2 0"),
       "the header counts 4 questions but the records end after 3 (line 23)"},
      {"fewer counted than there are", replaced("questions: 2 1 0", "questions: 2 0 0"),
       "line 16: expected \"end\" after the 2 questions the header counts"},
      {"a count past 999", replaced("questions: 2 1 0", "questions: 2 1 1000"),
       "line 9: the count of category 3 is not a number of questions from 0 to 999"},
      {"a negative count", replaced("questions: 2 1 0", "questions: 2 1 -1"), "line 9: the count of category 3"},
      {"five counts", replaced("questions: 2 1 0 0 0 0", "questions: 2 1 0 0 0"), "line 9: six counts are needed"},
      {"a newer version", replaced("bank: 1", "bank: 2"), "the bank is of version 2, which this game does not read"},
      {"a classic bank", std::string(288, ' '), "it is not a Unicode question bank"},
      {"no wrong answers, not true or false", replaced("answer: True", "answer: Maybe"),
       "line 14, question 1 (category 1): a question without wrong answers is true/false"},
      {"a blank wrong answer", replaced("wrong: Mieszko I", "wrong:"),
       "line 13, question 0 (category 1): a wrong answer is blank"},
      {"a blank question", replaced("question: Warszawa le\xC5\xBCy nad Wis\xC5\x82\xC4\x85.", "question:"),
       "line 14, question 1 (category 1): the question is blank"},
      {"a key out of place", replaced("category 2:", "kategoria 2:"),
       "line 4: expected \"category 2:\", found \"kategoria 2: \xCE\xA6\xCF\x8D\xCF\x83\xCE\xB7\""},
      {"more after the end", kSmallBank + "question: Again?\n", "line 24: there is more after the \"end\" line"},
      {"an empty file", "", "the file is empty"},
  };
  for (const auto& c : cases) {
    // Names the case in any failure below, as the loop goes on to the remaining cases after one
    // fails.
    SCOPED_TRACE(c.what);
    const HeaderCheck check = CheckUnicodeBank(c.bytes);
    EXPECT_FALSE(check.layout);
    // Looks for the expected text anywhere in the message, so a case may give just a part of it,
    // as the negative count does.
    EXPECT_NE(check.problem.find(c.problem), std::string::npos) << check.problem;
  }
}

}  // namespace
}  // namespace brainspin::bank

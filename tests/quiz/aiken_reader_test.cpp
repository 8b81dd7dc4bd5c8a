// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Aiken read as the game takes it: a question, its lettered options and its ANSWER line become an
// item; a question written otherwise is skipped with its line and reason, and the reading goes on
// at the next.
#include "quiz/aiken_reader.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

// One question each: what it becomes, or why it is skipped.
TEST(AikenReader, EachQuestion) {
  const struct {
    const char* aiken;
    const char* question;              // "" when skipped
    std::vector<std::string> answers;  // the right one first, or the reason of the skip
    bool trueFalse = false;
  } cases[] = {
      {"Capital of Poland?\nA. Krak\u00F3w\nB. Warsaw\nC. Gda\u0144sk\nANSWER: B\n",
       "Capital of Poland?",
       {"Warsaw", "Krak\u00F3w", "Gda\u0144sk"}},
      {"Closest to the Sun?\r\nA) Venus\r\nB) Mercury\r\nanswer:   a\r\n", "Closest to the Sun?", {"Venus", "Mercury"}},
      {"A question written\non two lines?\nA.  one  \nB. two\nANSWER: B",
       "A question written on two lines?",
       {"two", "one"}},
      {"Six?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: F\n", "Six?", {"f", "a", "b", "c", "d", "e"}},
      {"A tab after the letters?\nA.\tone\nB)\ttwo\nANSWER: B\n", "A tab after the letters?", {"two", "one"}},
      {"The Vistula is Poland's longest river.\nA. TRUE\nB. false\nANSWER: A\n",
       "The Vistula is Poland's longest river.",
       {"True"},
       true},
      {"Fish fly.\nA. False\nB. True\nANSWER: A\n", "Fish fly.", {"False"}, true},
      {"Legs of a spider?\nA. Six\nB. Eight\nANSWER: C\n", "", {"its ANSWER line names no option of the question"}},
      {"Legs?\nA. Six\nB. Eight\nANSWER: AB\n", "", {"its ANSWER line names no option of the question"}},
      {"Nothing to choose?\nANSWER: A\n", "", {"the question has no options before its ANSWER line"}},
      {"No key?\nA. yes\nB. no\n", "", {"the question has no ANSWER line"}},
      {"Out of order?\nA. yes\nC. no\nANSWER: A\n", "", {"its option C comes where B belongs"}},
      {"Stray line?\nA. yes\nB. no\nnot an option\nANSWER: A\n",
       "",
       {"line 4 is neither an option (\"A. ...\") nor the ANSWER line"}},
  };
  for (const auto& c : cases) {
    const QuizSource source = ReadAiken(c.aiken, "q.txt");
    EXPECT_EQ(source.error, "") << c.aiken;
    if (*c.question == '\0') {
      ASSERT_EQ(source.skipped.size(), 1u) << c.aiken;
      EXPECT_TRUE(source.items.empty()) << c.aiken;
      EXPECT_EQ(source.skipped[0].place, "q.txt:1");
      EXPECT_EQ(source.skipped[0].reason, c.answers[0]) << c.aiken;
      continue;
    }
    ASSERT_EQ(source.items.size(), 1u) << c.aiken << (source.skipped.empty() ? "" : ": " + source.skipped[0].reason);
    const QuizItem& item = source.items[0];
    EXPECT_EQ(item.question, c.question) << c.aiken;
    EXPECT_EQ(item.trueFalse, c.trueFalse) << c.aiken;
    EXPECT_EQ(item.category, "") << "Aiken names no categories";
    std::vector<std::string> answers = {item.answer};
    answers.insert(answers.end(), item.wrong.begin(), item.wrong.end());
    EXPECT_EQ(answers, c.answers) << c.aiken;
  }
}

// A faulty question is skipped to the next blank line, and the questions after it are read, each
// counted and placed at its first line; a file of no question at all is refused.
TEST(AikenReader, ReadingGoesOnAfterAFault) {
  const QuizSource source = ReadAiken(
      "\xEF\xBB\xBF"
      "First?\nA. a\nB. b\nANSWER: A\n\n\nBroken?\nA. a\nstray\nB. b\nANSWER: B\n\nThird?\nA. x\nB. y\nANSWER: B\n",
      "q.txt");
  ASSERT_EQ(source.error, "");
  ASSERT_EQ(source.items.size(), 2u);
  EXPECT_EQ(source.items[0].place, "q.txt:1");
  EXPECT_EQ(source.items[1].place, "q.txt:13");
  EXPECT_EQ(source.items[1].at, 2u);
  EXPECT_EQ(source.items[1].answer, "y");
  ASSERT_EQ(source.skipped.size(), 1u);
  EXPECT_EQ(source.skipped[0].place, "q.txt:7");
  EXPECT_EQ(source.skipped[0].at, 1u);

  EXPECT_EQ(ReadAiken("\n\n  \n", "empty.txt").error, "empty.txt: no question in it");
}

// Which .txt files are Aiken rather than GIFT: an ANSWER line after an option, before any brace.
TEST(AikenReader, ToldFromGift) {
  EXPECT_TRUE(LooksLikeAiken("// notes\n\nQ?\nA. a\nB. b\nANSWER: A\n"));
  EXPECT_TRUE(LooksLikeAiken("Q?\r\nA) a\r\nAnswer: b\r\n"));
  EXPECT_FALSE(LooksLikeAiken("Q? {=a ~b}\n\nQ?\nA. a\nANSWER: A\n"));
  EXPECT_FALSE(LooksLikeAiken("Q?\nANSWER: A\n"));
  EXPECT_FALSE(LooksLikeAiken("Q?\nA. a\n\nANSWER: A\n")) << "a blank line parts the option from the key";
  EXPECT_FALSE(LooksLikeAiken("Q?\nA. a\nANSWER:\n"));
  EXPECT_FALSE(LooksLikeAiken(""));
}

}  // namespace
}  // namespace brainspin::quiz

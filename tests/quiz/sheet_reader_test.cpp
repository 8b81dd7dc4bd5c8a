// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet's CSV read as the game takes it: the columns found by the names of the first row,
// in English and the other languages spreadsheets are kept in, whatever the delimiter; each row a
// question, true/false told by the spreadsheet's own words.
#include "quiz/sheet_reader.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

// The answers of an item, the right one first.
std::vector<std::string> Answers(const QuizItem& item) {
  std::vector<std::string> answers = {item.answer};
  answers.insert(answers.end(), item.wrong.begin(), item.wrong.end());
  return answers;
}

// Header rows of every kind, and the question each makes of the row under it.
TEST(SheetReader, ColumnsByTheirNames) {
  const struct {
    const char* what;
    std::string csv;
    const char* question;
    const char* category;
    std::vector<std::string> answers;
  } cases[] = {
      {"English, other columns passed over",
       "Category,Question,Correct Answer,Wrong Answer 1,Wrong Answer 2,Wrong Answer 3,Difficulty\n"
       "Geography,Capital of Australia?,Canberra,Sydney,Melbourne,Perth,easy\n",
       "Capital of Australia?",
       "Geography",
       {"Canberra", "Sydney", "Melbourne", "Perth"}},
      {"any order and case, blank wrong answers dropped",
       "incorrect_2,ANSWER,Topic,question text,Incorrect_1\n,Canberra,Geography,Capital?,Sydney\n",
       "Capital?",
       "Geography",
       {"Canberra", "Sydney"}},
      {"no category", "Question,Answer,Distractor,Distractor\nQ?,a,b,c\n", "Q?", "", {"a", "b", "c"}},
      {"German, semicolons",
       "Kategorie;Frage;Richtige Antwort;Falsche Antwort 1\nMathe;2,5 + 2,5?;5;4,5\n",
       "2,5 + 2,5?",
       "Mathe",
       {"5", "4,5"}},
      {"French in capitals, tabs",
       "CAT\u00C9GORIE\tQUESTION\tBONNE R\u00C9PONSE\tMAUVAISE R\u00C9PONSE 1\tMAUVAISE R\u00C9PONSE 2\n"
       "Histoire\tQui?\tNapol\u00E9on\tC\u00E9sar\tCharlemagne\n",
       "Qui?",
       "Histoire",
       {"Napol\u00E9on", "C\u00E9sar", "Charlemagne"}},
      {"Spanish",
       "Categor\u00EDa,Pregunta,Respuesta correcta,Respuesta incorrecta 1\nArte,\u00BFQui\u00E9n?,Goya,Dal\u00ED\n",
       "\u00BFQui\u00E9n?",
       "Arte",
       {"Goya", "Dal\u00ED"}},
      {"Italian",
       "Argomento,Domanda,Risposta giusta,Risposta sbagliata\nStoria,Chi?,Cesare,Nerone\n",
       "Chi?",
       "Storia",
       {"Cesare", "Nerone"}},
      {"Polish in capitals",
       "KATEGORIA,PYTANIE,POPRAWNA ODPOWIED\u0179,B\u0141\u0118DNA ODPOWIED\u0179 1,Z\u0141A ODPOWIED\u0179\n"
       "Geografia,Stolica?,Warszawa,Krak\u00F3w,Gda\u0144sk\n",
       "Stolica?",
       "Geografia",
       {"Warszawa", "Krak\u00F3w", "Gda\u0144sk"}},
      {"a byte-order mark and a quoted field",
       "\xEF\xBB\xBF"
       "Question,Answer,Wrong\n\"Vienna, Bratislava or Budapest: which river?\",Danube,Rhine\n",
       "Vienna, Bratislava or Budapest: which river?",
       "",
       {"Danube", "Rhine"}},
      {"German in capitals, a second question column passed over",
       "FRAGE;L\u00D6SUNG;FALSCHE ANTWORT;\u00DCBERSETZUNG DER FRAGE;QUESTION\nWer?;Goethe;Schiller;Who?;Who?\n",
       "Wer?",
       "",
       {"Goethe", "Schiller"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QuizSource source = ReadSpreadsheet(c.csv, "q.csv");
    ASSERT_EQ(source.error, "");
    ASSERT_EQ(source.items.size(), 1u);
    EXPECT_EQ(source.items[0].place, "q.csv:2");
    EXPECT_EQ(source.items[0].question, c.question);
    EXPECT_EQ(source.items[0].category, c.category);
    EXPECT_EQ(Answers(source.items[0]), c.answers);
    EXPECT_FALSE(source.items[0].trueFalse);
  }
}

// TRUE and FALSE as spreadsheets write them, in any case and the languages above, make a
// true/false question when no other answer is given, or only the other word.
TEST(SheetReader, TrueAndFalse) {
  const struct {
    const char* answer;
    const char* wrong;
    const char* trueFalse;  // the answer of the true/false question, or "" for a question of choices
  } cases[] = {
      {"TRUE", "", "True"},        {"false", "", "False"},
      {"TRUE", "FALSE", "True"},   {"Wahr", "", "True"},
      {"FAUX", "VRAI", "False"},   {"verdadero", "", "True"},
      {"FALSO", "", "False"},      {"Prawda", "Fa\u0142sz", "True"},
      {"FA\u0141SZ", "", "False"}, {"TRUE", "TRUE", ""},
      {"TRUE", "Maybe", ""},       {"Truth", "", ""},
  };
  for (const auto& c : cases) {
    const QuizSource source =
        ReadSpreadsheet(std::string("Question,Answer,Wrong\nQ?,") + c.answer + "," + c.wrong + "\n", "q.csv");
    ASSERT_EQ(source.items.size(), 1u) << c.answer;
    const QuizItem& item = source.items[0];
    EXPECT_EQ(item.trueFalse, *c.trueFalse != '\0') << c.answer << " / " << c.wrong;
    if (item.trueFalse) {
      EXPECT_EQ(item.answer, c.trueFalse);
      EXPECT_TRUE(item.wrong.empty());
    } else {
      EXPECT_EQ(item.answer, c.answer);
    }
  }
}

// A row longer than the first row is skipped with its line, a shorter one has blanks where it
// ends; a file whose first row names no question or no answer, or that is no CSV, is refused with
// its line.
TEST(SheetReader, RowsAndFilesThatCannotBeRead) {
  const QuizSource source = ReadSpreadsheet(
      "Question,Answer,Wrong\nOne?,a,b\n\nTwo?,a,b,c\nThree?,a,b,,\n\"Four\nlines?\",a,b\nFive?,a\n", "q.csv");
  ASSERT_EQ(source.error, "");
  ASSERT_EQ(source.items.size(), 4u);
  EXPECT_EQ(Answers(source.items[3]), std::vector<std::string>{"a"}) << "a row that stops before a column";
  EXPECT_EQ(source.items[1].place, "q.csv:5") << "an empty field beyond the first row's is no fault";
  EXPECT_EQ(source.items[2].place, "q.csv:6");
  EXPECT_EQ(source.items[2].question, "Four lines?");
  EXPECT_EQ(source.items[2].at, 3u);
  ASSERT_EQ(source.skipped.size(), 1u);
  EXPECT_EQ(source.skipped[0].place, "q.csv:4");
  EXPECT_EQ(source.skipped[0].reason, "the row has 4 fields; the first row names 3");

  const struct {
    const char* csv;
    const char* error;
  } faults[] = {
      {"", "q.csv: the file is empty; its first row names its columns (Question, Answer, ...)"},
      {"Answer,Wrong\na,b\n", "q.csv:1: the first row names no question column (Question)"},
      {"\nQuestion,Wrong\nQ?,b\n", "q.csv:2: the first row names no column of right answers (Answer, Correct answer)"},
      {"Question,Answer\nQ?,\"a\n", "q.csv:2: a quoted field is not closed"},
  };
  for (const auto& f : faults) EXPECT_EQ(ReadSpreadsheet(f.csv, "q.csv").error, f.error) << f.csv;
}

// The delimiter is the one of comma, semicolon and tab the first row has most of outside quotes.
TEST(SheetReader, TheDelimiterOfTheFirstRow) {
  const struct {
    const char* csv;
    char delimiter;
  } cases[] = {
      {"a,b,c\n", ','},         {"a;b;c\nx,y,z,w,v\n", ';'}, {"a\tb\tc", '\t'},
      {"\"a;b;c\",d,e\n", ','}, {"\"a,b,c,d\";e;f\n", ';'},  {"question\n", ','},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvDelimiter(c.csv), c.delimiter) << c.csv;
}

}  // namespace
}  // namespace brainspin::quiz

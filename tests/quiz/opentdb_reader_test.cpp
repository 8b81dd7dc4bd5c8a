// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Open Trivia Database's JSON read as the game takes it: its three encodings, its two kinds of
// question, a question that cannot be read skipped with its place, a file that cannot be read at
// all refused with the reason.
#include "quiz/opentdb_reader.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

// The same two questions in each of the database's encodings read alike.
TEST(OpenTdbReader, EachEncoding) {
  const struct {
    const char* what;
    const char* json;
  } cases[] = {
      {"HTML entities",
       R"({"response_code": 0, "results": [
         {"type": "multiple", "category": "Science &amp; Nature", "question": "Which gas is &quot;O&quot;?",
          "correct_answer": "Oxygen", "incorrect_answers": ["Gold", "Neon", "Ozone"]},
         {"type": "boolean", "category": "Art", "question": "Caf&eacute; is French.", "correct_answer": "True",
          "incorrect_answers": ["False"]}]})"},
      {"url3986",
       R"({"response_code": 0, "results": [
         {"type": "multiple", "category": "Science%20%26%20Nature", "question": "Which%20gas%20is%20%22O%22%3F",
          "correct_answer": "Oxygen", "incorrect_answers": ["Gold", "Neon", "Ozone"]},
         {"type": "boolean", "category": "Art", "question": "Caf%C3%A9%20is%20French.", "correct_answer": "True",
          "incorrect_answers": ["False"]}]})"},
      {"base64",
       R"({"response_code": 0, "results": [
         {"type": "bXVsdGlwbGU=", "category": "U2NpZW5jZSAmIE5hdHVyZQ==", "question": "V2hpY2ggZ2FzIGlzICJPIj8=",
          "correct_answer": "T3h5Z2Vu", "incorrect_answers": ["R29sZA==", "TmVvbg==", "T3pvbmU="]},
         {"type": "Ym9vbGVhbg==", "category": "QXJ0", "question": "Q2Fmw6kgaXMgRnJlbmNoLg==",
          "correct_answer": "VHJ1ZQ==", "incorrect_answers": ["RmFsc2U="]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QuizSource source = ReadOpenTdb(c.json, "q.json");
    ASSERT_EQ(source.error, "");
    ASSERT_EQ(source.items.size(), 2u);
    EXPECT_TRUE(source.skipped.empty());
    const QuizItem& multiple = source.items[0];
    EXPECT_EQ(multiple.category, "Science & Nature");
    EXPECT_EQ(multiple.question, "Which gas is \"O\"?");
    EXPECT_EQ(multiple.answer, "Oxygen");
    EXPECT_EQ(multiple.wrong, (std::vector<std::string>{"Gold", "Neon", "Ozone"}));
    EXPECT_FALSE(multiple.trueFalse);
    const QuizItem& boolean = source.items[1];
    EXPECT_EQ(boolean.question, "Caf\u00E9 is French.");
    EXPECT_TRUE(boolean.trueFalse);
    EXPECT_EQ(boolean.answer, "True");
    EXPECT_TRUE(boolean.wrong.empty());
    EXPECT_EQ(boolean.place, "q.json: results[1]");
    EXPECT_EQ(boolean.at, 1u);
  }
}

// A question of another type, or with a field missing or not decodable, is skipped with its place.
TEST(OpenTdbReader, QuestionsItCannotRead) {
  const QuizSource source = ReadOpenTdb(R"({"results": [
      {"type": "multiple", "category": "A", "question": "Q1", "correct_answer": "a", "incorrect_answers": ["b"]},
      {"type": "matching", "category": "A", "question": "Q2", "correct_answer": "a", "incorrect_answers": []},
      {"type": "multiple"},
      {"type": "multiple", "category": "A", "question": "Q4", "correct_answer": "a", "incorrect_answers": "b"},
      {"type": "multiple", "category": "A", "question": 5, "correct_answer": "a", "incorrect_answers": []}]})",
                                        "q.json");
  ASSERT_EQ(source.error, "");
  ASSERT_EQ(source.items.size(), 1u);
  EXPECT_EQ(source.items[0].wrong, std::vector<std::string>{"b"}) << "the count of answers is the assembly's to judge";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"q.json: results[1]", "an unsupported type \"matching\""},
      {"q.json: results[2]", "a field is missing or cannot be decoded"},
      {"q.json: results[3]", "a field is missing or cannot be decoded"},
      {"q.json: results[4]", "a field is missing or cannot be decoded"},
  };
  ASSERT_EQ(source.skipped.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(source.skipped[k].place, expected[k].first);
    EXPECT_EQ(source.skipped[k].reason, expected[k].second);
  }
  const QuizSource badBase64 = ReadOpenTdb(
      R"({"results": [{"type": "Ym9vbGVhbg==", "category": "QXJ0", "question": "!!!", "correct_answer": "VHJ1ZQ==",
          "incorrect_answers": []}]})",
      "q.json");
  ASSERT_EQ(badBase64.skipped.size(), 1u);
  EXPECT_EQ(badBase64.skipped[0].reason, "a field is missing or cannot be decoded");
}

// The documents as a whole: numbers too large for any number, text after the document, a
// byte-order mark before it, the database's refusals.
TEST(OpenTdbReader, DocumentsAtTheirEdges) {
  const struct {
    std::string json;
    const char* error;  // a part of the error, or "" for none
  } documents[] = {
      {"{\"results\": [", "x.json: not JSON"},
      {"{\"response_code\": 5, \"results\": []}", "response code 5"},
      {"[1, 2]", "no \"results\""},
      {std::string(100, '[') + std::string(100, ']'), "too deep"},
      {"{\"response_code\": 1e999, \"results\": []}", "a number too large"},  // found by fuzzing
      {"{\"response_code\": 1e300, \"results\": []}", "response code 1e+300 and no questions"},
      {"{\"response_code\": -2, \"results\": []}", "response code -2 and no questions"},
      {"{\"results\": []} {\"results\": []}", "line 1: text after the end of the document"},
      {"{\"results\": []}\n\n]junk", "line 3: text after the end of the document"},
      {"{\"results\": []}\n\t ", ""},
      {"\xEF\xBB\xBF{\"results\": []}", ""},
  };
  for (const auto& d : documents) {
    const std::string error = ReadOpenTdb(d.json, "x.json").error;
    if (*d.error == '\0') {
      EXPECT_EQ(error, "") << d.json;
    } else {
      EXPECT_NE(error.find(d.error), std::string::npos) << d.json << " gave: " << error;
    }
  }
  // A document of tiny values would take far more memory than its size.
  std::string tiny = "[";
  for (int i = 0; i < 1000000; ++i) tiny += "1,";
  tiny += "1]";
  EXPECT_NE(ReadOpenTdb(tiny, "x.json").error.find("more values than a file of its size"), std::string::npos);
}

// The decoders on their own.
TEST(OpenTdbReader, Decoders) {
  EXPECT_EQ(DecodeHtmlEntities("&lt;b&gt; &amp;amp; &#233;&#xE9;&#xe9; &bogus; & alone"),
            "<b> &amp; ééé &bogus; & alone");
  EXPECT_EQ(DecodeHtmlEntities("&#0; &#xD800; &#x110000; &#12345678;"), "&#0; &#xD800; &#x110000; &#12345678;");
  const struct {
    const char* text;
    bool base64;          // else percent
    const char* decoded;  // nullptr when it cannot be decoded
  } cases[] = {
      {"a%20b%C3%A9", false, "a b\u00E9"},
      {"bad%2", false, nullptr},
      {"bad%zz", false, nullptr},
      {"SGk/", true, "Hi?"},
      {"SGk=", true, "Hi"},
      {"SA==", true, "H"},
      {"S=k=", true, nullptr},
      {"SGk", true, nullptr},
      {"SG!/", true, nullptr},
      {"", true, ""},
  };
  for (const auto& c : cases) {
    bool ok = false;
    const std::string decoded = c.base64 ? DecodeBase64(c.text, ok) : DecodePercent(c.text, ok);
    EXPECT_EQ(ok, c.decoded != nullptr) << c.text;
    if (c.decoded != nullptr) {
      EXPECT_EQ(decoded, c.decoded) << c.text;
    }
  }
}

}  // namespace
}  // namespace brainspin::quiz

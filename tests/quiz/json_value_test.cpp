// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON reader of quiz files: every kind of value, strings with their escapes, and each fault
// with its line, within bounds a hostile file cannot push past.
#include "quiz/json_value.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

using Kind = JsonValue::Kind;

// Values of each kind, members in document order, nesting.
TEST(JsonValue, ValuesOfEachKind) {
  std::string error;
  const auto doc = ParseJson(
      " {\"s\": \"text\", \"n\": -12.5e1, \"t\": true, \"f\": false, \"z\": null,\n"
      "  \"a\": [1, [], {}, \"x\"], \"o\": {\"inner\": [true]}} ",
      error);
  ASSERT_TRUE(doc.has_value()) << error;
  EXPECT_EQ(doc->kind, Kind::Object);
  EXPECT_EQ(doc->names, (std::vector<std::string>{"s", "n", "t", "f", "z", "a", "o"}));
  EXPECT_EQ(doc->Member("s")->text, "text");
  EXPECT_EQ(doc->Member("n")->number, -125.0);
  EXPECT_TRUE(doc->Member("t")->boolean);
  EXPECT_EQ(doc->Member("f")->kind, Kind::Boolean);
  EXPECT_FALSE(doc->Member("f")->boolean);
  EXPECT_EQ(doc->Member("z")->kind, Kind::Null);
  const JsonValue& a = *doc->Member("a");
  ASSERT_EQ(a.items.size(), 4u);
  EXPECT_EQ(a.items[1].kind, Kind::Array);
  EXPECT_EQ(a.items[2].kind, Kind::Object);
  EXPECT_EQ(a.items[3].text, "x");
  EXPECT_TRUE(doc->Member("o")->Member("inner")->items[0].boolean);
  EXPECT_EQ(doc->Member("missing"), nullptr);
  EXPECT_EQ(a.Member("s"), nullptr) << "an array has no members";
}

// Every escape, a surrogate pair as one character, and UTF-8 kept as it is.
TEST(JsonValue, StringEscapes) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
      {R"("\u00e9\u20AC")", "\u00E9\u20AC"},
      {R"("\ud83d\ude00")", "\U0001F600"},
      {"\"caf\u00E9\"", "caf\u00E9"},
  };
  for (const auto& [json, text] : cases) {
    std::string error;
    const auto doc = ParseJson(json, error);
    ASSERT_TRUE(doc.has_value()) << json << ": " << error;
    EXPECT_EQ(doc->text, text) << json;
  }
}

// A document that cannot be read says what is wrong and on which line.
TEST(JsonValue, FaultsWithTheirLines) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1: the document ends early"},
      {"{\n\"a\": [1,\n2", "line 3: an array without its closing bracket"},
      {"[1 2]", "line 1: a missing comma in an array"},
      {"{\"a\" 1}", "line 1: a missing colon after a member's name"},
      {"{\"a\": 1 \"b\": 2}", "line 1: a missing comma in an object"},
      {"{a: 1}", "line 1: a member without a quoted name"},
      {"{\"a\": 1", "line 1: an object without its closing brace"},
      {"\"open", "line 1: a string without its closing quote"},
      {"\"tab\there\"", "line 1: a control character inside a string"},
      {R"("\x")", "line 1: an unknown escape in a string"},
      {R"("\u12")", "line 1: a short \\u escape"},
      {R"("\u12g4")", "line 1: a malformed \\u escape"},
      {R"("\ud83d")", "line 1: half of a surrogate pair"},
      {R"("\ude00")", "line 1: half of a surrogate pair"},
      {"tru", "line 1: an unknown word"},
      {"@", "line 1: an unexpected character"},
      {"1.2.3", "line 1: a malformed number"},
      {"1e999", "line 1: a number too large"},
      {"[] []", "line 1: text after the end of the document"},
      {std::string(100, '[') + std::string(100, ']'), "line 1: values nested too deep"},
  };
  for (const auto& [json, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ParseJson(json, error).has_value()) << json;
    EXPECT_EQ(error, expected) << json;
  }
  // A document of tiny values would take far more memory than its size.
  std::string tiny = "[";
  for (int i = 0; i < 1000000; ++i) tiny += "1,";
  tiny += "1]";
  std::string error;
  EXPECT_FALSE(ParseJson(tiny, error).has_value());
  EXPECT_EQ(error, "line 1: more values than a file of its size can hold in memory");
}

}  // namespace
}  // namespace brainspin::quiz

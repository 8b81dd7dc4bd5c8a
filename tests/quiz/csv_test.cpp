// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values as a set's questions.csv is written: records and their lines, quoting,
// line ends of either kind, and each fault with the line it is on.
#include "quiz/csv.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

struct Record {
  int line;
  std::vector<std::string> fields;
};

// Records, fields and the line each record starts on; blank lines carry none.
TEST(Csv, RecordsAndTheirLines) {
  const struct {
    const char* what;
    std::string text;
    std::vector<Record> records;
  } cases[] = {
      {"empty", "", {}},
      {"one record without a line end", "a,b", {{1, {"a", "b"}}}},
      {"LF and CR LF", "a\r\nb\nc", {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
      {"blank lines between and after", "\n\r\na\n\n\nb\n\n", {{3, {"a"}}, {6, {"b"}}}},
      {"empty fields, a comma at the end", ",,\na,", {{1, {"", "", ""}}, {2, {"a", ""}}}},
      {"quoted commas, quotes and line breaks",
       "\"a, b\",\"say \"\"hi\"\"\",\"two\nlines\"\nnext",
       {{1, {"a, b", "say \"hi\"", "two\nlines"}}, {3, {"next"}}}},
      {"an empty quoted field", "\"\",x", {{1, {"", "x"}}}},
      {"blanks kept", " a , b ", {{1, {" a ", " b "}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CsvResult result = ParseCsv(c.text);
    EXPECT_EQ(result.error, "");
    ASSERT_EQ(result.records.size(), c.records.size());
    for (size_t r = 0; r < c.records.size(); ++r) {
      EXPECT_EQ(result.records[r].line, c.records[r].line) << "record " << r;
      EXPECT_EQ(result.records[r].fields, c.records[r].fields) << "record " << r;
    }
  }
}

// A fault gives its line and no records at all.
TEST(Csv, FaultsWithTheirLines) {
  const struct {
    std::string text;
    int line;
    const char* error;  // its start
  } cases[] = {
      {"a\n\"open,b\nc\n", 2, "a quoted field is not closed"},
      {"a\nb\n\"x\"y\n", 3, "text follows the closing quote of a field"},
      {"a\n\"two\nlines\"z", 3, "text follows the closing quote of a field"},
      {"say \"hi\"\n", 1, "a quote inside an unquoted field"},
      {"a\rb\n", 1, "a carriage return without a line feed"},
      {"a\nb\r", 2, "a carriage return without a line feed"},
      {"a\n\r", 2, "a carriage return without a line feed"},
      {"a\n\rb\n", 2, "a carriage return without a line feed"},
  };
  for (const auto& c : cases) {
    const CsvResult result = ParseCsv(c.text);
    EXPECT_EQ(result.errorLine, c.line) << c.text;
    EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.text << " gave: " << result.error;
    EXPECT_TRUE(result.records.empty()) << c.text;
  }
}

// A field is quoted exactly when it must be, and reads back as it was.
TEST(Csv, FieldsWrittenReadBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a, b", "\"a, b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"in side", "in side"},
  };
  std::string row;
  std::vector<std::string> fields;
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(CsvField(text), written);
    row += (row.empty() ? "" : ",") + CsvField(text);
    fields.emplace_back(text);
  }
  const CsvResult back = ParseCsv(row + "\n");
  ASSERT_EQ(back.records.size(), 1u) << back.error;
  EXPECT_EQ(back.records[0].fields, fields);
}

// A spreadsheet of another locale parts its fields by semicolons or tabs, and a comma is then
// text; with a taker each record goes to it as it is read, and none is kept.
TEST(Csv, OtherDelimitersAndRecordsHandedOver) {
  const CsvResult semicolons = ParseCsv("a;\"b;c\";2,5\n", ';');
  ASSERT_EQ(semicolons.records.size(), 1u);
  EXPECT_EQ(semicolons.records[0].fields, (std::vector<std::string>{"a", "b;c", "2,5"}));
  const CsvResult tabs = ParseCsv("a\tb, c\n", '\t');
  ASSERT_EQ(tabs.records.size(), 1u);
  EXPECT_EQ(tabs.records[0].fields, (std::vector<std::string>{"a", "b, c"}));

  const std::string text = "a,b\n\n\"c\nd\",e\n";
  std::vector<int> lines;
  std::vector<size_t> read;
  const CsvResult handed = ParseCsv(text, ',', [&](CsvRecord&& record, size_t at) {
    lines.push_back(record.line);
    read.push_back(at);
  });
  EXPECT_EQ(handed.error, "");
  EXPECT_TRUE(handed.records.empty());
  EXPECT_EQ(lines, (std::vector<int>{1, 3}));
  EXPECT_EQ(read, (std::vector<size_t>{4, text.size()}));
}

}  // namespace
}  // namespace brainspin::quiz

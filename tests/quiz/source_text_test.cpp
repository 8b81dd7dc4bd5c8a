// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a source on their way into a bank's fields: Windows-1252 and the widths, UTF-8 told
// from other bytes, the encodings a quiz may come in.
#include "quiz/source_text.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

// A text fits its field as Windows-1252 bytes without trailing spaces, or is refused with why.
TEST(SourceText, FieldText) {
  const struct {
    std::string utf8;
    size_t width;
    const char* bytes;  // nullptr when refused
    const char* error;  // the refusal, or ""
  } cases[] = {
      {"Caf\u00E9 \u20AC", 10, "Caf\xE9 \x80", ""},
      {"five ", 4, "five", ""},
      {"  lead", 6, "  lead", ""},
      {"", 1, "", ""},
      {"toolong", 6, nullptr, "the answer is 7 characters long; at most 6 fit"},
      {"\u00E9\u00E9\u00E9", 2, nullptr, "the answer is 3 characters long; at most 2 fit"},
      {"tab\there", 30, nullptr,
       "the answer holds a control character (a line break or a tab); the game shows one line"},
      {"del\x7F", 30, nullptr, "the answer holds a control character"},
      {"\u4E2D", 30, nullptr, "the answer holds the character '\u4E2D' (U+4E2D), which Windows-1252 cannot hold"},
      {"\U0001F600", 30, nullptr, "the answer holds the character '\U0001F600' (U+1F600), which Windows-1252"},
      {"bad \xE9t\xE9", 30, nullptr, "the answer holds a byte sequence that is not UTF-8"},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::optional<std::string> bytes = FieldText(c.utf8, "the answer", c.width, error);
    if (c.bytes == nullptr) {
      EXPECT_FALSE(bytes.has_value()) << c.utf8;
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.utf8 << " gave: " << error;
    } else {
      ASSERT_TRUE(bytes.has_value()) << c.utf8 << ": " << error;
      EXPECT_EQ(*bytes, c.bytes);
    }
  }
}

// The first byte that is not well-formed UTF-8: overlong forms, surrogates, code points past
// U+10FFFF and sequences cut short all count.
TEST(SourceText, FirstNonUtf8) {
  const std::pair<std::string, size_t> cases[] = {
      {"plain", std::string::npos},
      {"\u00E9\u20AC\U0001F600", std::string::npos},
      {"ab\xE9", 2},
      {"\xC0\x80", 0},          // overlong
      {"x\xE0\x80\x80", 1},     // overlong
      {"\xED\xA0\x80", 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0},
      {"ok\xE2\x82", 2},    // cut short
      {"\xE2\x28\xA1", 0},  // a broken continuation
      {"\x80", 0},
  };
  for (const auto& [text, at] : cases) EXPECT_EQ(FirstNonUtf8(text), at) << text;
}

// The names of the encodings, in any case, and what each makes of the same bytes.
TEST(SourceText, Encodings) {
  const std::pair<const char*, TextEncoding> names[] = {
      {"UTF-8", TextEncoding::Utf8},
      {"utf8", TextEncoding::Utf8},
      {"Windows-1252", TextEncoding::Windows1252},
      {"CP1252", TextEncoding::Windows1252},
      {"latin-1", TextEncoding::Latin1},
      {"Latin1", TextEncoding::Latin1},
      {"ISO-8859-1", TextEncoding::Latin1},
  };
  for (const auto& [name, encoding] : names) {
    TextEncoding parsed = TextEncoding::Utf8;
    EXPECT_TRUE(ParseTextEncoding(name, parsed)) << name;
    EXPECT_EQ(parsed, encoding) << name;
  }
  TextEncoding untouched = TextEncoding::Latin1;
  EXPECT_FALSE(ParseTextEncoding("ebcdic", untouched));
  EXPECT_EQ(untouched, TextEncoding::Latin1);

  // 0x80 is the euro sign in Windows-1252 and a control character in Latin-1.
  const std::string bytes = "\x80 \xE9";
  std::string error;
  EXPECT_EQ(ToUtf8(bytes, TextEncoding::Windows1252, error), "\u20AC \u00E9");
  EXPECT_EQ(ToUtf8(bytes, TextEncoding::Latin1, error), "\u0080 \u00E9");
  EXPECT_EQ(ToUtf8("caf\u00E9", TextEncoding::Utf8, error), "caf\u00E9");
  EXPECT_EQ(error, "");
  EXPECT_FALSE(ToUtf8("one\ntwo\nthr\xE9"
                      "e",
                      TextEncoding::Utf8, error)
                   .has_value());
  EXPECT_EQ(error.rfind("not UTF-8 (line 3 holds the byte 0xE9)", 0), 0u) << error;
}

// Blanks at the ends, and a byte-order mark at the start only.
TEST(SourceText, TrimmedAndByteOrderMark) {
  EXPECT_EQ(Trimmed(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trimmed(" \t\r\n"), "");
  EXPECT_EQ(Trimmed("\ta\t", " "), "\ta\t");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFtext"), "text");
  EXPECT_EQ(WithoutByteOrderMark("te\xEF\xBB\xBFxt"), "te\xEF\xBB\xBFxt");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
}  // namespace brainspin::quiz

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a source on their way into a bank: the limits of each kind, UTF-8 told from other
// bytes, the encodings a quiz may come in.
#include "quiz/source_text.h"

#include <gtest/gtest.h>

namespace brainspin::quiz {
namespace {

// A text fits a classic field as Windows-1252 bytes, and a Unicode bank's text as characters of
// any script, without trailing spaces either way; or it is refused with why.
TEST(SourceText, TextProblemInEachKind) {
  const std::string fortyOne(41, 'x');
  const std::string greek = "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1";  // Αθήνα: 5 characters, 10 bytes
  const struct {
    std::string utf8;
    TextField field;
    const char* classic;  // the refusal in a classic bank, or ""
    const char* unicode;  // in a Unicode bank
  } cases[] = {
      {"Caf\u00E9 \u20AC", TextField::Answer, "", ""},
      {std::string(30, 'a') + "  ", TextField::Answer, "", ""},
      {std::string(31, 'a'), TextField::Answer, "the answer is 31 characters long; at most 30 fit", ""},
      {std::string(100, 'a'), TextField::Answer, "the answer is 100", ""},
      {std::string(101, 'a'), TextField::Answer, "the answer is 101",
       "the answer is 101 characters long; at most 100 fit"},
      {std::string(72, 'q'), TextField::Question, "", ""},
      {std::string(96, 'q'), TextField::Question, "the answer is 96 characters long; at most 72 fit", ""},
      {std::string(301, 'q'), TextField::Question, "the answer is 301",
       "the answer is 301 characters long; at most 300 fit"},
      {fortyOne, TextField::Title, "the answer is 41 characters long; at most 40 fit", "the answer is 41"},
      {greek + std::string(25, ' '), TextField::CategoryName, "the answer holds the character '\xCE\x91' (U+0391)", ""},
      {std::string(15, 'c') + greek + std::string(11, 'c'), TextField::CategoryName, "the answer holds",
       "the answer is 31"},
      {"\u4E2D", TextField::Answer, "the answer holds the character '\u4E2D' (U+4E2D), which Windows-1252 cannot hold",
       ""},
      {"\U0001F600", TextField::Answer, "the answer holds the character '\U0001F600' (U+1F600), which Windows-1252",
       ""},
      {"tab\there", TextField::Answer,
       "the answer holds a control character (a line break or a tab); the game shows one line",
       "the answer holds a control character"},
      {"del\x7F", TextField::Answer, "the answer holds a control character", "the answer holds a control character"},
      {"line\xE2\x80\xA8"
       "break",
       TextField::Answer, "the answer holds the character", "the answer holds a control character"},
      {"bad \xE9t\xE9", TextField::Answer, "the answer is not UTF-8", "the answer is not UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    for (const auto& [kind, expected] :
         {std::pair{BankKind::Classic, c.classic}, std::pair{BankKind::Unicode, c.unicode}}) {
      const std::string problem = TextProblem(c.utf8, "the answer", c.field, kind);
      if (*expected == '\0') {
        EXPECT_EQ(problem, "") << (kind == BankKind::Classic ? "classic" : "unicode");
      } else {
        EXPECT_EQ(problem.rfind(expected, 0), 0u) << problem;
      }
    }
  }
  EXPECT_EQ(Unpadded("  lead and trail  "), "  lead and trail");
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
  // UTF-8's own mark says what the text is, though another encoding is named.
  EXPECT_EQ(ToUtf8("\xEF\xBB\xBF\u00E9", TextEncoding::Windows1252, error), "\xEF\xBB\xBF\u00E9");
  EXPECT_EQ(ToUtf8("\xEF\xBB\xBF\xE9", TextEncoding::Windows1252, error), "\u00EF\u00BB\u00BF\u00E9");
}

// UTF-16 by its mark, in either byte order; what is broken in it reads as U+FFFD.
TEST(SourceText, FromUtf16) {
  const struct {
    std::string bytes;
    std::optional<std::string> utf8;
  } cases[] = {
      {std::string("\xFF\xFEh\0\xE9\0\x7C\x01", 8), "\xEF\xBB\xBFh\u00E9\u017C"},
      {std::string("\xFE\xFF\0h\x01\x7C", 6), "\xEF\xBB\xBFh\u017C"},
      {"\xFF\xFE\x3C\xD8\x0D\xDF", "\xEF\xBB\xBF\U0001F30D"},          // a surrogate pair
      {"\xFF\xFE\x3C\xD8h", "\xEF\xBB\xBF\uFFFD\uFFFD"},               // a high one alone, an odd byte
      {std::string("\xFF\xFE\x0D\xDFh\0", 6), "\xEF\xBB\xBF\uFFFDh"},  // a low one alone
      {"\xFF\xFE", "\xEF\xBB\xBF"},
      {"\xEF\xBB\xBFplain", std::nullopt},
      {"h\xFF\xFE", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf16(c.bytes), c.utf8) << c.bytes;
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

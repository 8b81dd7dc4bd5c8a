// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/source_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "state/files/cp1252.h"
#include "state/words/words.h"
#include "trivia/bank_content.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::quiz {
namespace {

// "the character 'X' (U+1234)" for the one character `utf8`, or "a byte sequence that is not
// UTF-8".
std::string DescribeCharacter(std::string_view utf8) {
  // NextCodePoint moves `end` past the character it decodes, so `end` short of the size means the
  // text holds more than one.
  size_t end = 0;
  const char32_t c = utf8.empty() ? 0xFFFD : brainspin::NextCodePoint(utf8, end);
  // A U+FFFD really written in UTF-8 takes three bytes; one that took a single byte marks a byte
  // that could not be decoded.
  if (utf8.empty() || end != utf8.size() || (c == 0xFFFD && end == 1)) {
    return Tr("QuizText", "a byte sequence that is not UTF-8");
  }
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return Fill(Tr("QuizText", "the character '%1' (%2)"), {utf8, code});
}

}  // namespace

size_t MostCharacters(TextField field, BankKind kind) {
  const bool classic = kind == BankKind::Classic;
  switch (field) {
    case TextField::Title:
      return classic ? bank::kTitle.width : bank::kMostTitleCharacters;
    case TextField::CategoryName:
      return classic ? bank::kCategoryName[0].width : bank::kMostCategoryCharacters;
    case TextField::Question:
      return classic ? bank::kQuestion.width : bank::kMostQuestionCharacters;
    // An answer leaves the switch for the return below it, so a value outside the enum would get
    // the answer's limit too.
    case TextField::Answer:
      break;
  }
  return classic ? bank::kAnswerA.width : bank::kMostAnswerCharacters;
}

std::string Unpadded(std::string_view utf8) { return bank::Unpadded(utf8); }

std::string TextProblem(std::string_view utf8, std::string_view what, TextField field, BankKind kind) {
  //: %1 names a text ("the title", "the question").
  if (brainspin::FirstNonUtf8(utf8) != std::string_view::npos) return Fill(Tr("QuizText", "%1 is not UTF-8"), {what});
  if (kind == BankKind::Classic) {
    if (const std::string bad = brainspin::FirstUnencodable(utf8); !bad.empty()) {
      //: %1 names a text ("the title", "the question"), %2 a character ("the character 'ł' (U+0142)").
      return Fill(Tr("QuizText", "%1 holds %2, which Windows-1252 cannot hold"), {what, DescribeCharacter(bad)});
    }
  }
  // The loop has no step of its own: NextCodePoint moves `i` on by the bytes of each character. It
  // walks the text untrimmed, so a line break at the very end is refused too.
  for (size_t i = 0; i < utf8.size();) {
    if (!brainspin::IsTextCharacter(brainspin::NextCodePoint(utf8, i))) {
      return Fill(Tr("QuizText", "%1 holds a control character (a line break or a tab); the game shows one line"),
                  {what});
    }
  }
  const size_t most = MostCharacters(field, kind);
  // Counted in characters, not bytes, and after trimming: where 72 fit, 72 letters and three
  // trailing spaces pass.
  const size_t characters = brainspin::CharacterCount(Unpadded(utf8));
  if (characters > most) {
    return Fill(Tr("QuizText", "%1 is %2 characters long; at most %3 fit"),
                {what, std::to_string(characters), std::to_string(most)});
  }
  return {};
}

bool ParseTextEncoding(std::string_view name, TextEncoding& encoding) {
  std::string lower;
  // Only A to Z are lowered, by arithmetic, so the result does not hang on the locale. `encoding`
  // is written only on a match and keeps its value when the name is unknown.
  for (const char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "utf-8" || lower == "utf8") {
    encoding = TextEncoding::Utf8;
  } else if (lower == "windows-1252" || lower == "cp1252") {
    encoding = TextEncoding::Windows1252;
  } else if (lower == "latin-1" || lower == "latin1" || lower == "iso-8859-1") {
    encoding = TextEncoding::Latin1;
  } else {
    return false;
  }
  return true;
}

std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding, std::string& error) {
  // The mark is kept in the result; WithoutByteOrderMark takes it off. If a later byte is not
  // UTF-8, the named encoding decides after all.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF" && FirstNonUtf8(bytes) == std::string_view::npos) return std::string(bytes);
  switch (encoding) {
    case TextEncoding::Windows1252:
      return brainspin::Cp1252ToUtf8(bytes);
    case TextEncoding::Latin1: {
      std::string out;
      out.reserve(bytes.size());
      // A Latin-1 byte is its own code point. The cast keeps 0xE9 from turning negative where char
      // is signed.
      for (const char c : bytes) brainspin::AppendUtf8(out, static_cast<uint8_t>(c));
      return out;
    }
    case TextEncoding::Utf8:
      break;
  }
  const size_t bad = FirstNonUtf8(bytes);
  if (bad == std::string_view::npos) return std::string(bytes);
  const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
  char byte[8];
  // Cast to uint8_t first, or a signed char would be widened with its sign and print as 0xFFFFFFE9
  // instead of 0xE9.
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<uint8_t>(bytes[bad])));
  error = "not UTF-8 (line " + std::to_string(line) + " holds the byte " + byte +
          "); if it was written in another encoding, name it with --encoding windows-1252 or --encoding latin-1";
  return std::nullopt;
}

std::optional<std::string> FromUtf16(std::string_view bytes) {
  const bool little = bytes.substr(0, 2) == "\xFF\xFE";
  // A text shorter than two bytes equals neither mark and ends here.
  if (!little && bytes.substr(0, 2) != "\xFE\xFF") return std::nullopt;
  const auto unit = [&](size_t at) {
    const auto first = static_cast<uint8_t>(bytes[at]);
    const auto second = static_cast<uint8_t>(bytes[at + 1]);
    return static_cast<char32_t>(little ? first | second << 8 : first << 8 | second);
  };
  std::string out;
  // A two-byte unit becomes at most three bytes of UTF-8, and a surrogate pair's four bytes stay
  // four.
  out.reserve(bytes.size() * 3 / 2);
  // Decoding starts at the mark itself, which is how the result comes to start with UTF-8's mark.
  size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    char32_t c = unit(at);
    // The bound makes sure that both bytes of the second unit are there before it is read.
    if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        // The extra step of two then passes the low half, which would otherwise be read again as a
        // lone surrogate.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    brainspin::AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? char32_t{0xFFFD} : c);
  }
  // The loop takes whole pairs, so `at` is still inside the text only when one odd byte is left.
  if (at < bytes.size()) brainspin::AppendUtf8(out, 0xFFFD);
  return out;
}

std::string Trimmed(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // A character that is not blank was found, so the search from the end finds one as well, at
  // `first` or after it.
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

}  // namespace brainspin::quiz

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/source_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "state/files/cp1252.h"
#include "state/words/words.h"
#include "trivia/bank_content.h"

namespace brainspin::quiz {
namespace {

// "the character 'X' (U+1234)", or "a byte sequence that is not UTF-8".
std::string DescribeCharacter(std::string_view utf8) {
  const auto lead = static_cast<uint8_t>(utf8.empty() ? 0 : utf8[0]);
  char32_t c = 0;
  size_t length = 0;
  if (lead >= 0xF0 && lead < 0xF8) {
    c = lead & 0x07U;
    length = 4;
  } else if (lead >= 0xE0) {
    c = lead & 0x0FU;
    length = 3;
  } else if (lead >= 0xC0) {
    c = lead & 0x1FU;
    length = 2;
  }
  if (length == 0 || utf8.size() != length) return Tr("QuizText", "a byte sequence that is not UTF-8");
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<uint8_t>(utf8[k]) & 0x3FU);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return Fill(Tr("QuizText", "the character '%1' (%2)"), {utf8, code});
}

}  // namespace

std::optional<std::string> FieldText(std::string_view utf8, std::string_view what, size_t width, std::string& error) {
  const std::string bad = brainspin::FirstUnencodable(utf8);
  if (!bad.empty()) {
    //: %1 names a text ("the title", "the question"), %2 a character ("the character 'ł' (U+0142)").
    error = Fill(Tr("QuizText", "%1 holds %2, which Windows-1252 cannot hold"), {what, DescribeCharacter(bad)});
    return std::nullopt;
  }
  for (const char ch : utf8) {
    const auto b = static_cast<uint8_t>(ch);
    if (b < 0x20 || b == 0x7F) {
      error =
          Fill(Tr("QuizText", "%1 holds a control character (a line break or a tab); the game shows one line"), {what});
      return std::nullopt;
    }
  }
  std::string bytes = bank::Unpadded(brainspin::Utf8ToCp1252(utf8));
  if (bytes.size() > width) {
    error = Fill(Tr("QuizText", "%1 is %2 characters long; at most %3 fit"),
                 {what, std::to_string(bytes.size()), std::to_string(width)});
    return std::nullopt;
  }
  return bytes;
}

size_t FirstNonUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t length = 0;
    uint32_t least = 0;
    uint32_t c = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, least = 0x80, c = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, least = 0x800, c = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, least = 0x10000, c = lead & 0x07U;
    } else {
      return i;
    }
    if (i + length > text.size()) return i;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0U) != 0x80) return i;
      c = (c << 6) | (next & 0x3FU);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return i;
    i += length;
  }
  return std::string_view::npos;
}

bool ParseTextEncoding(std::string_view name, TextEncoding& encoding) {
  std::string lower;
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
  switch (encoding) {
    case TextEncoding::Windows1252:
      return brainspin::Cp1252ToUtf8(bytes);
    case TextEncoding::Latin1: {
      std::string out;
      out.reserve(bytes.size());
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
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<uint8_t>(bytes[bad])));
  error = "not UTF-8 (line " + std::to_string(line) + " holds the byte " + byte +
          "); if it was written in another encoding, name it with --encoding windows-1252 or --encoding latin-1";
  return std::nullopt;
}

std::string Trimmed(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

}  // namespace brainspin::quiz

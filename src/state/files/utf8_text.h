// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 text as the game's own files and the quizzes it imports hold it.
namespace brainspin {

// Reads one UTF-8 sequence at `i` and moves `i` past it. A broken sequence (a stray continuation
// byte, one cut short, an overlong form, a surrogate, a value past U+10FFFF) reads as U+FFFD and
// moves on by one byte.
char32_t NextCodePoint(std::string_view text, size_t& i);

// The offset of the first byte of `text` that is not part of well-formed UTF-8, or npos.
size_t FirstNonUtf8(std::string_view text);

// The characters (code points) of well-formed UTF-8 text.
size_t CharacterCount(std::string_view utf8);

// A capital letter of Latin-1, Latin Extended-A, Greek or Cyrillic as its small letter ("É" is
// "é", "Ł" is "ł", "Ω" is "ω", "Ж" is "ж"; the Turkish "İ" is "ı"); any other character as it is.
char32_t SmallLetter(char32_t c);

// Whether a text may hold the character: everything but the controls (U+0000 to U+001F, U+007F
// to U+009F) and the line and paragraph separators (U+2028, U+2029), which would break a line or
// show as nothing.
constexpr bool IsTextCharacter(char32_t c) {
  return c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && c != 0x2028 && c != 0x2029;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace brainspin {

// The game's files hold one byte per character in the Windows-1252 code page.

// Appends code point `c` (at most U+10FFFF) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// Decodes Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined become
// U+FFFD, so odd files still show something readable.
std::string Cp1252ToUtf8(std::string_view bytes);

// False for the five bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) the code page leaves undefined.
bool IsDefinedCp1252(unsigned char byte);

// Encodes UTF-8 text to Windows-1252. A character the code page cannot hold (or a broken UTF-8
// sequence) becomes `replacement`; `lossless` tells whether that happened.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?', bool* lossless = nullptr);

// The first character Utf8ToCp1252 cannot hold, as UTF-8, or empty when there is none.
std::string FirstUnencodable(std::string_view text);

// Whether Windows-1252 text `a` comes before `b` as people read a list: letters first by their
// base letter, whatever their accent or case ("Émile" among the E's, "æ" as "ae", "ß" as "ss"),
// then an unaccented letter before an accented one, then small before capital; false for equal texts.
bool ReadingOrderLess(std::string_view a, std::string_view b);

// ReadingOrderLess for UTF-8 text: the letters of Windows-1252 as there, every other character
// after them in the order of its code point, Greek and Cyrillic letters first by their small
// letter without accents, then by accent, then by case.
bool ReadingOrderLessUtf8(std::string_view a, std::string_view b);

// Windows-1252 text with every letter small and unaccented, as ReadingOrderLess compares it first
// ("\xC9mile" "emile", "\xC6on" "aeon", "Stra\xDFe" "strasse"); other bytes are kept.
std::string BaseLetterText(std::string_view text);

}  // namespace brainspin

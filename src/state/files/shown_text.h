// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace brainspin {

// Text from files and players (a set's title, a category, a question, a file name, a quoted
// line of a quiz) as the game and its tools show it. On a screen or a terminal a control
// character (a NUL that ends the text early, an ESC that starts a terminal's escape sequence, a
// line break inside a name) or a bidirectional formatting character (U+202E shows what follows
// it reversed, so "txt.exe" reads "exe.txt") would change how the rest looks; each is shown by
// its code instead, "<U+202E>", and a byte that is not UTF-8 by its value, "<0x9B>". Every
// other character is kept as it is.
enum class LineBreaks {
  AsCodes,  // a name or a field: a line break in it is shown as <U+000A>
  Kept,     // a message of several lines: "\n" stays a line break
};
std::string ShownText(std::string_view utf8, LineBreaks lineBreaks = LineBreaks::AsCodes);

// Whether ShownText shows code point `c` by its code.
bool ShownByCode(char32_t c);

}  // namespace brainspin

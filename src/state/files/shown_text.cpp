// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/shown_text.h"

#include <cstdint>
#include <cstdio>

#include "state/files/utf8_text.h"

namespace brainspin {

bool ShownByCode(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // C0, DEL and C1 controls
  // The marks and embeddings, overrides and isolates of the bidirectional algorithm, and the line
  // and paragraph separators.
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x2028 || c == 0x2029;
}

std::string ShownText(std::string_view utf8, LineBreaks lineBreaks) {
  std::string shown;
  shown.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(utf8, i);
    char code[16];
    // A broken sequence reads as U+FFFD a byte long; the character itself is three.
    if (c == 0xFFFD && i - start == 1) {
      std::snprintf(code, sizeof code, "<0x%02X>", static_cast<unsigned>(static_cast<uint8_t>(utf8[start])));
      shown += code;
    } else if (ShownByCode(c) && !(c == '\n' && lineBreaks == LineBreaks::Kept)) {
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
      shown += code;
    } else {
      shown.append(utf8.substr(start, i - start));
    }
  }
  return shown;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace brainspin {
namespace {

// The length of the UTF-8 sequence at `i` and its code point, or 0 when the bytes there are not
// UTF-8 (a lone continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
size_t Utf8Sequence(std::string_view text, size_t i, char32_t& c) {
  const auto lead = static_cast<uint8_t>(text[i]);
  size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, c = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, c = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, c = lead & 0x07U;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[i + k]);
    if ((next & 0xC0U) != 0x80) return 0;
    c = (c << 6) | (next & 0x3FU);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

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
    char32_t c = 0;
    const size_t length = Utf8Sequence(utf8, i, c);
    char code[16];
    if (length == 0) {
      std::snprintf(code, sizeof code, "<0x%02X>", static_cast<unsigned>(static_cast<uint8_t>(utf8[i])));
      shown += code;
      ++i;
      continue;
    }
    if (ShownByCode(c) && !(c == '\n' && lineBreaks == LineBreaks::Kept)) {
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
      shown += code;
    } else {
      shown.append(utf8.substr(i, length));
    }
    i += length;
  }
  return shown;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/cp1252.h"

#include <array>
#include <cstdint>

namespace brainspin {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page defines nothing.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Reads one UTF-8 sequence at `i`; a broken one reads as U+FFFD and moves on by one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<size_t>(length) > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < length; ++k) {
    const uint8_t next = byte(i + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // The shortest form only: an overlong sequence (C0 AF for "/") would let a character through
  // in a disguise; nor a UTF-16 surrogate or a value past U+10FFFF.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(length);
  return c;
}

// The byte of `c` in the code page, or -1.
int EncodeOne(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] != 0 && kHighControls[k] == c) return static_cast<int>(0x80 + k);
  }
  return -1;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsDefinedCp1252(unsigned char byte) { return byte < 0x80 || byte >= 0xA0 || kHighControls[byte - 0x80U] != 0; }

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    if (b >= 0x80 && b < 0xA0) {
      const char32_t c = kHighControls[b - 0x80U];
      AppendUtf8(out, c == 0 ? char32_t{0xFFFD} : c);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text, char replacement, bool* lossless) {
  std::string out;
  out.reserve(text.size());
  bool clean = true;
  for (size_t i = 0; i < text.size();) {
    const int b = EncodeOne(NextCodePoint(text, i));
    if (b < 0) {
      clean = false;
      out += replacement;
    } else {
      out += static_cast<char>(static_cast<uint8_t>(b));
    }
  }
  if (lossless != nullptr) *lossless = clean;
  return out;
}

std::string FirstUnencodable(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    if (EncodeOne(NextCodePoint(text, i)) < 0) return std::string(text.substr(start, i - start));
  }
  return {};
}

namespace {

// Each Windows-1252 byte's base letters, small and unaccented ("" for a byte that is its own).
const char* BaseLetters(unsigned char c) {
  static const char* const kHigh[64] = {
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // C0-CF
      "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",  // D0-DF
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // E0-EF
      "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // F0-FF
  };
  if (c >= 0xC0) return kHigh[c - 0xC0];
  switch (c) {
    case 0x8A:
    case 0x9A:
      return "s";  // Š š
    case 0x8C:
    case 0x9C:
      return "oe";  // Œ œ
    case 0x8E:
    case 0x9E:
      return "z";  // Ž ž
    case 0x9F:
      return "y";  // Ÿ
    default:
      return "";
  }
}

// A letter's small form (capitals of Windows-1252 included), or the byte itself.
unsigned char Small(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);  // À-Þ, not ×
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);  // Š Œ Ž
  if (c == 0x9F) return 0xFF;                                                            // Ÿ
  return c;
}

// The text at one strength: 0 the base letters alone, 1 with accents told apart, 2 the case of
// each character (small first).
std::string SortKey(std::string_view text, int strength) {
  std::string key;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (strength == 0) {
      const char* base = BaseLetters(c);
      key += *base != '\0' ? std::string(base) : std::string(1, static_cast<char>(Small(c)));
    } else if (strength == 1) {
      key += static_cast<char>(Small(c));
    } else {
      key += Small(c) != c ? '1' : '0';
    }
  }
  return key;
}

}  // namespace

bool ReadingOrderLess(std::string_view a, std::string_view b) {
  for (int strength = 0; strength <= 2; ++strength) {
    const std::string keyA = SortKey(a, strength);
    const std::string keyB = SortKey(b, strength);
    if (keyA != keyB) return keyA < keyB;
  }
  return false;
}

}  // namespace brainspin

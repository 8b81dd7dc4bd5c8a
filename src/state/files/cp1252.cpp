// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/cp1252.h"

#include <array>
#include <cstdint>

#include "state/files/utf8_text.h"

namespace brainspin {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page defines nothing.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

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

std::string BaseLetterText(std::string_view text) { return SortKey(text, 0); }

bool ReadingOrderLess(std::string_view a, std::string_view b) {
  for (int strength = 0; strength <= 2; ++strength) {
    const std::string keyA = SortKey(a, strength);
    const std::string keyB = SortKey(b, strength);
    if (keyA != keyB) return keyA < keyB;
  }
  return false;
}

namespace {

// A small Greek letter without its tonos or dialytika, or the character itself.
char32_t GreekBase(char32_t c) {
  switch (c) {
    case 0x03AC:
      return 0x03B1;
    case 0x03AD:
      return 0x03B5;
    case 0x03AE:
      return 0x03B7;
    case 0x03AF:
    case 0x03CA:
    case 0x0390:
      return 0x03B9;
    case 0x03CC:
      return 0x03BF;
    case 0x03CD:
    case 0x03CB:
    case 0x03B0:
      return 0x03C5;
    case 0x03CE:
      return 0x03C9;
    case 0x03C2:
      return 0x03C3;  // final sigma
    default:
      return c;
  }
}

// The letters of Latin Extended-A (Polish, Czech, Turkish, Baltic ...): each run of code points
// shares a base letter (capital and small, SmallLetter tells which).
struct LatinRun {
  char32_t first;
  char32_t last;
  const char* base;
};
constexpr LatinRun kLatinExtendedA[] = {
    {0x0100, 0x0105, "a"}, {0x0106, 0x010D, "c"}, {0x010E, 0x0111, "d"},  {0x0112, 0x011B, "e"}, {0x011C, 0x0123, "g"},
    {0x0124, 0x0127, "h"}, {0x0128, 0x012F, "i"}, {0x0132, 0x0133, "ij"}, {0x0134, 0x0135, "j"}, {0x0136, 0x0137, "k"},
    {0x0139, 0x0142, "l"}, {0x0143, 0x0148, "n"}, {0x014A, 0x014B, "n"},  {0x014C, 0x0151, "o"}, {0x0154, 0x0159, "r"},
    {0x015A, 0x015F, "s"}, {0x0162, 0x0167, "t"}, {0x0168, 0x0173, "u"},  {0x0174, 0x0175, "w"}, {0x0176, 0x0177, "y"},
    {0x0179, 0x017E, "z"},
};

// A letter of Latin Extended-A as its base letter and whether it is a capital; false for others.
bool LatinLetter(char32_t c, const char*& base, bool& capital) {
  if (c == 0x0130 || c == 0x0131) {  // İ and ı, the Turkish i's
    base = "i";
    capital = c == 0x0130;
    return true;
  }
  for (const LatinRun& run : kLatinExtendedA) {
    if (c < run.first || c > run.last) continue;
    base = run.base;
    capital = SmallLetter(c) != c;
    return true;
  }
  return false;
}

// SortKey of UTF-8 text: a character of Windows-1252 as its byte there, a letter of Latin
// Extended-A as its base letter (then after the plain one, then small before capital), any other
// after them all, by its code point (Greek and Cyrillic by their small letters, then their accents).
std::string Utf8SortKey(std::string_view text, int strength) {
  std::string key;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (const int byte = EncodeOne(c); byte >= 0) {
      const char cp1252 = static_cast<char>(static_cast<uint8_t>(byte));
      key += SortKey(std::string_view(&cp1252, 1), strength);
      continue;
    }
    const char* base = nullptr;
    bool capital = false;
    if (LatinLetter(c, base, capital)) {
      if (strength == 0) {
        key += base;
      } else if (strength == 1) {
        // After every byte of the code page, in the order of the small letters' code points.
        key += '\xFE';
        AppendUtf8(key, SmallLetter(c));
      } else {
        key += capital ? '1' : '0';
      }
      continue;
    }
    const char32_t small = SmallLetter(c);
    if (strength == 2) {
      key += small != c ? '1' : '0';
      continue;
    }
    // Past every byte a Windows-1252 key holds.
    key += '\xFF';
    AppendUtf8(key, strength == 0 ? GreekBase(small) : small);
  }
  return key;
}

}  // namespace

bool ReadingOrderLessUtf8(std::string_view a, std::string_view b) {
  for (int strength = 0; strength <= 2; ++strength) {
    const std::string keyA = Utf8SortKey(a, strength);
    const std::string keyB = Utf8SortKey(b, strength);
    if (keyA != keyB) return keyA < keyB;
  }
  return false;
}

}  // namespace brainspin

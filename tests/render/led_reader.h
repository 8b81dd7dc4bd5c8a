// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads LED numbers back from the screen's pixels, from the segment layout alone, so that a test
// sees what the player would read.
#include <QRgb>
#include <string>

#include "platform/surface.h"

namespace brainspin::testing {

// One pixel inside each segment a..g of a 16 x 21 digit cell.
struct Probe {
  int x;
  int y;
};
constexpr Probe kSegmentProbes[7] = {{7, 3}, {12, 6}, {12, 13}, {7, 17}, {3, 13}, {3, 6}, {7, 10}};
constexpr const char* kDigitSegmentLists[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

// '0'..'9', ' ' for every segment unlit, '-' for the middle one alone, '?' for anything else.
inline char ReadDigit(const Surface& s, int x, int y, QRgb bright, QRgb dark) {
  std::string lit;
  for (int i = 0; i < 7; ++i) {
    const QRgb pixel = s.Pixel(x + kSegmentProbes[i].x, y + kSegmentProbes[i].y);
    if (pixel == bright) {
      lit += static_cast<char>('a' + i);
    } else if (pixel != dark) {
      return '?';
    }
  }
  if (lit.empty()) return ' ';
  if (lit == "g") return '-';
  for (int d = 0; d < 10; ++d) {
    if (lit == kDigitSegmentLists[d]) return static_cast<char>('0' + d);
  }
  return '?';
}

// The 4-px cell between the integer and the decimals: '.' for a lit point, ' ' for black.
inline char ReadPoint(const Surface& s, int x, int y, QRgb bright) {
  bool black = true;
  for (int row = 0; row < 21; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (s.Pixel(x + col, y + row) != 0xFF000000) black = false;
    }
  }
  if (black) return ' ';
  return s.Pixel(x + 1, y + 16) == bright && s.Pixel(x + 3, y + 16) == 0xFF000000 ? '.' : '?';
}

// A counter of n integer positions as the player reads it: "  500.00". When the 4-px cell at the
// left is black instead of a digit's edge, the counter is in its wide form, read as a gap, then
// n + 2 digits: "| 123456".
inline std::string ReadCounter(const Surface& s, int x, int y, int n, QRgb bright, QRgb dark) {
  std::string text;
  const QRgb between = s.Pixel(x + 16, y + 6);
  if (between == bright || between == dark) {
    // A segment where a normal counter has the background between its first two cells.
    if (ReadPoint(s, x, y, bright) != ' ') return "?";
    text = "|";
    for (int i = 0; i < n + 2; ++i) text += ReadDigit(s, x + 4 + 16 * i, y, bright, dark);
    return text;
  }
  for (int i = 0; i < n; ++i) text += ReadDigit(s, x + 16 * i, y, bright, dark);
  text += ReadPoint(s, x + 16 * n, y, bright);
  text += ReadDigit(s, x + 16 * n + 4, y, bright, dark);
  text += ReadDigit(s, x + 16 * n + 20, y, bright, dark);
  return text;
}

// A pay value of n positions: "2000", " 250", "    ".
inline std::string ReadValue(const Surface& s, int x, int y, int n, QRgb bright, QRgb dark) {
  std::string text;
  for (int i = 0; i < n; ++i) text += ReadDigit(s, x + 16 * i, y, bright, dark);
  return text;
}

}  // namespace brainspin::testing

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/led_counter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "render/led_digits.h"

namespace brainspin {
namespace {

// Turns numbers into rows of LED cells and copies those cells to a surface. CounterCells reads a
// float through DecimalDigits, and PayValueCells splits an integer by division; both return just
// glyphs and offsets, which DrawLedCells maps to source columns in the strip. The counter's
// normal, wide and dashed layouts are all 16 * positions + 36 pixels wide, so a new figure fully
// covers the previous one at the same place.
constexpr int kSignificantDigits = 7;

// Works because D0 to D9 come first in LedGlyph and so have the values 0 to 9. DrawLedCells needs
// the same order to find a digit's column.
LedGlyph DigitGlyph(int digit) { return static_cast<LedGlyph>(digit); }

// The number's decimal digits at single precision: the value rounded to seven significant digits,
// about as many as a float holds, so that a sum held as 2.9999998 shows as 3.00 rather than 2.99.
// DigitAt(p) is the digit standing for 10^p.
class DecimalDigits {
 public:
  // The sign is dropped here and left to the caller. For 12.5 the text is 1.250000e+01, which
  // gives the mantissa digits 1250000 and exponent 1.
  explicit DecimalDigits(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(std::fabs(value)),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // "d.dddddde+XX"
    mantissa_[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i) mantissa_[i] = text[i + 1];
    const char* exponent = text + kSignificantDigits + 2;
    // from_chars accepts a minus sign but not a plus, so a plus has to be stepped over.
    std::from_chars(exponent[0] == '+' ? exponent + 1 : exponent, result.ptr, exponent_);
    zero_ = value == 0;
  }
  int DigitAt(int power) const {
    if (zero_) return 0;
    const int index = exponent_ - power;
    // Positions outside the seven kept digits read as 0. For 0.05 the exponent is -2: DigitAt(-1)
    // gets index -1 and returns 0, DigitAt(-2) gets index 0 and returns 5.
    return index >= 0 && index < kSignificantDigits ? mantissa_[index] - '0' : 0;
  }
  // How many integer positions the number needs (at least one, the units).
  int IntegerLength() const { return zero_ || exponent_ < 0 ? 1 : exponent_ + 1; }

 private:
  char mantissa_[kSignificantDigits] = {};
  int exponent_ = 0;
  bool zero_ = true;
};

std::vector<LedCell> Dashes(int positions) {
  std::vector<LedCell> cells{{0, LedGlyph::Gap}};
  for (int i = 0; i < positions + 2; ++i) cells.push_back({kPointWidth + kDigitCellWidth * i, LedGlyph::Dash});
  return cells;
}

}  // namespace

int LedGlyphWidth(LedGlyph glyph) {
  return glyph == LedGlyph::Point || glyph == LedGlyph::Gap ? kPointWidth : kDigitCellWidth;
}

std::vector<LedCell> CounterCells(float value, int positions) {
  if (!std::isfinite(value)) return Dashes(positions);
  const DecimalDigits digits(value);
  const int length = digits.IntegerLength();
  std::vector<LedCell> cells;
  if (value < 0) {
    // A minus sign needs a position of its own before the first digit.
    if (length + 1 > positions) return Dashes(positions);
  } else if (length > positions + 2) {
    return Dashes(positions);
  } else if (length > positions) {
    // The point and the decimals give up their room to two more integer digits. With 4 positions,
    // 12345 fills six cells: a blank for power 5, then 1 2 3 4 5.
    const int wide = positions + 2;
    cells.push_back({0, LedGlyph::Gap});
    for (int i = 0; i < wide; ++i) {
      const int power = wide - 1 - i;
      const bool shown = power < length;
      cells.push_back({kPointWidth + kDigitCellWidth * i, shown ? DigitGlyph(digits.DigitAt(power)) : LedGlyph::Blank});
    }
    return cells;
  }
  // With 4 positions, -12.5 has length 2: power 3 is blank, power 2 is the minus, then come 1 and
  // 2, and after the loop the point, 5 and 0.
  for (int i = 0; i < positions; ++i) {
    const int power = positions - 1 - i;
    LedGlyph glyph = LedGlyph::Blank;
    if (power < length) {
      glyph = DigitGlyph(digits.DigitAt(power));
    } else if (value < 0 && power == length) {
      glyph = LedGlyph::Dash;
    }
    cells.push_back({kDigitCellWidth * i, glyph});
  }
  const int pointX = kDigitCellWidth * positions;
  cells.push_back({pointX, LedGlyph::Point});
  cells.push_back({pointX + kPointWidth, DigitGlyph(digits.DigitAt(-1))});
  cells.push_back({pointX + kPointWidth + kDigitCellWidth, DigitGlyph(digits.DigitAt(-2))});
  return cells;
}

std::vector<LedCell> PayValueCells(int32_t value, int positions) {
  std::vector<LedCell> cells;
  // 10^positions must fit in an int32_t, so positions can be at most 9.
  int32_t limit = 1;
  for (int i = 0; i < positions; ++i) limit *= 10;
  const bool fits = value >= 0 && value < limit;
  int32_t power = limit / 10;
  for (int i = 0; i < positions; ++i, power /= 10) {
    LedGlyph glyph = LedGlyph::Dash;
    // Comparing with power blanks leading zeros but keeps inner ones: 105 in 4 positions gives
    // blank, 1, 0, 5. The value 0 is below even the last power, 1, so no digit appears.
    if (fits) glyph = value >= power ? DigitGlyph(static_cast<int>(value / power % 10)) : LedGlyph::Blank;
    cells.push_back({kDigitCellWidth * i, glyph});
  }
  return cells;
}

void DrawLedCells(Surface& screen, int x, int y, const std::vector<LedCell>& cells, const Surface& digits,
                  const Surface& dash) {
  for (const LedCell& cell : cells) {
    const int width = LedGlyphWidth(cell.glyph);
    switch (cell.glyph) {
      case LedGlyph::Blank:
        screen.Blt(x + cell.dx, y, width, kDigitCellHeight, digits, kBlankCellX, 0);
        break;
      case LedGlyph::Point:
        screen.Blt(x + cell.dx, y, width, kDigitCellHeight, digits, kPointCellX, 0);
        break;
      case LedGlyph::Gap:
        screen.Blt(x + cell.dx, y, width, kDigitCellHeight, digits, kGapCellX, 0);
        break;
      case LedGlyph::Dash:
        screen.Blt(x + cell.dx, y, width, kDigitCellHeight, dash, 0, 0);
        break;
      default:
        screen.Blt(x + cell.dx, y, width, kDigitCellHeight, digits, kDigitCellWidth * static_cast<int>(cell.glyph), 0);
        break;
    }
  }
}

}  // namespace brainspin

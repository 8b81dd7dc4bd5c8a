// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace brainspin {

// What one position of an LED number shows.
enum class LedGlyph : uint8_t { D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, Blank, Point, Gap, Dash };

struct LedCell {
  int dx;  // from the number's left edge
  LedGlyph glyph;
};

// Width in pixels of a glyph as copied onto the window.
int LedGlyphWidth(LedGlyph glyph);

// The cells of a counter with `positions` integer positions: the integer part with its leading
// positions blank, the point, two decimals cut (not rounded) from the number's text, which is its
// shortest form at single precision, at most seven significant digits.
//
// Numbers the counter cannot hold are never shown as a wrong figure: an integer part up to two
// positions longer takes the whole width (a 4-px gap on the left, no point, no decimals); a
// negative number that fits shows a minus sign (the middle segment) before its first digit; any
// other number shows every position as a dash.
std::vector<LedCell> CounterCells(float value, int positions);

// The cells of a pay-table value: leading zeros blank, 0 all blank; a value too long for its
// positions (or negative) shows dashes.
std::vector<LedCell> PayValueCells(int32_t value, int positions);

// Copies each cell from the digit strip (and the dash cell) to the window at (x + dx, y).
void DrawLedCells(Surface& screen, int x, int y, const std::vector<LedCell>& cells, const Surface& digits,
                  const Surface& dash);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pay_table.h"

#include <algorithm>
#include <cmath>

#include "render/led_counter.h"
#include "render/symbol_art.h"
#include "render/symbol_sheets.h"

namespace brainspin {
namespace {

// Draws the machine's pay table: three overlapping symbol icons per row and, beside them, what the
// row pays for a wager in LED digits. Icons and values are drawn by separate functions, so a new
// wager needs only its digits redrawn, and both take their positions from PayRowPlaceFor to stay
// in line. The game mode decides which rows exist: 0 to 7 in Slot Only, 1 to 6 otherwise.
constexpr int kIconStep = 28;  // each icon covers the right 4 px of the one before

}  // namespace

PayRowPlace PayRowPlaceFor(GameMode mode, int row) {
  const int column = row / 4;
  // Rows 1 to 3 and 4 to 6 also split at row / 4, so only the line within the column depends on
  // the mode.
  const int line = mode == GameMode::SlotOnly ? row % 4 : (row - 1) % 3;
  const int top = mode == GameMode::SlotOnly ? 285 : 301;
  return {36 + 156 * column, top + 32 * line, 125 + 156 * column, top + 5 + 32 * line, row < 4 ? 4 : 3};
}

void DrawSymbolIcon(Surface& screen, const Graphics& graphics, int symbol, int x, int y) {
  if (graphics.HasSmallSheet()) {
    screen.Blt(x, y, kSmallCell, kSmallCell, graphics.SmallSymbols(), SheetCellX(symbol, kSmallCell),
               SheetCellY(symbol, kSmallCell));
  } else {
    screen.StretchBlt(x, y, kSmallCell, kSmallCell, graphics.LargeSymbols(), SheetCellX(symbol, kLargeCell),
                      SheetCellY(symbol, kLargeCell), kLargeCell, kLargeCell);
  }
}

void DrawPayTable(Surface& screen, const Graphics& graphics, const GameState& state) {
  const bool slotOnly = state.gameMode == GameMode::SlotOnly;
  const int first = slotOnly ? 0 : 1;
  const int last = slotOnly ? 7 : 6;
  for (int row = first; row <= last; ++row) {
    const PayRowPlace place = PayRowPlaceFor(state.gameMode, row);
    const int lead = row == 7 ? kWild : row;
    const int rest = row == 7 ? kAnySymbol : row;
    DrawSymbolIcon(screen, graphics, lead, place.iconX, place.iconY);
    DrawSymbolIcon(screen, graphics, rest, place.iconX + kIconStep, place.iconY);
    DrawSymbolIcon(screen, graphics, rest, place.iconX + 2 * kIconStep, place.iconY);
  }
}

void DrawPayValues(Surface& screen, const Graphics& graphics, const GameState& state, int firstRow, int lastRow,
                   float wager) {
  const bool slotOnly = state.gameMode == GameMode::SlotOnly;
  // The clamp keeps a caller's wider range inside the pay table; a reversed range draws nothing.
  for (int row = std::max(firstRow, 0); row <= std::min(lastRow, kPayRowCount - 1); ++row) {
    if (row == 7 && !slotOnly) continue;
    if (!slotOnly && row == 0) continue;  // the trivia table has no row 0 to draw on
    const PayRowPlace place = PayRowPlaceFor(state.gameMode, row);
    // Halves go to the even neighbour; anything beyond what a value can show becomes dashes.
    const double pay = std::nearbyint(static_cast<double>(wager) * state.payTable[static_cast<size_t>(row)]);
    // The bound is tested before the cast, since converting a double that int32_t cannot hold is
    // undefined.
    const int32_t value = std::isfinite(pay) && std::fabs(pay) < 1e9 ? static_cast<int32_t>(pay) : -1;
    DrawLedCells(screen, place.valueX, place.valueY, PayValueCells(value, place.positions), graphics.Digits(),
                 graphics.DigitsDash());
  }
}

}  // namespace brainspin

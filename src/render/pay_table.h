// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/surface.h"
#include "render/graphics.h"
#include "state/model/game_state.h"

namespace brainspin {

// Where a pay-table row goes: its first icon and its value, and how many digit positions the
// value has. Slot and Trivia rows sit 16 px lower, three to a column.
struct PayRowPlace {
  int iconX;
  int iconY;
  int valueX;
  int valueY;
  int positions;
};
PayRowPlace PayRowPlaceFor(GameMode mode, int row);

// The 32 x 32 icon of a symbol: the small sheet's cell, or the large cell scaled to half.
void DrawSymbolIcon(Surface& screen, const Graphics& graphics, int symbol, int x, int y);

// The icons of the mode's rows: three of the row's symbol; in Slot Only row 7 a wild and two
// any-symbol pictures.
void DrawPayTable(Surface& screen, const Graphics& graphics, const GameState& state);

// The values of rows firstRow..lastRow for `wager` in LED digits; row 7 only in Slot Only mode.
void DrawPayValues(Surface& screen, const Graphics& graphics, const GameState& state, int firstRow, int lastRow,
                   float wager);

}  // namespace brainspin

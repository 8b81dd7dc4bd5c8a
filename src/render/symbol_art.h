// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <array>
#include <optional>
#include <string_view>

#include "state/files/bundled_sets.h"

namespace brainspin {

// The symbol pictures the game draws itself (state/files/bundled_sets.h): symbol 0 is the wild, 1 to 6 the
// six symbols (a set's categories), 7 the "any symbol" picture of the pay table.
// Every set of pictures, in the order the tools write them: the default, then the bundled sets'.
constexpr std::array<SymbolSet, kBundledSets.size() + 1> kAllSymbolSets = [] {
  std::array<SymbolSet, kBundledSets.size() + 1> all{SymbolSet::Default};
  for (size_t i = 0; i < kBundledSets.size(); ++i) all[i + 1] = kBundledSets[i].symbols;
  return all;
}();

constexpr int kSymbolPictureCount = 8;
constexpr int kSheetCells = 3;  // a sheet is three cells by three
constexpr int kLargeCell = 64;
constexpr int kSmallCell = 32;

// "default", "GENERAL", "EXPLORE" or "WONDERS" (any case).
std::optional<SymbolSet> SymbolSetNamed(std::string_view name);
// The file-name stem of a set's sheets: "DEFAULT", "GENERAL", "EXPLORE", "WONDERS".
const char* SheetStem(SymbolSet set);

// Draws symbol `symbol` filling the square (0, 0, size, size) of the painter, on white. Drawn at
// the size asked for, with outlines and detail chosen so that it stays clear at 32 pixels.
void DrawSymbol(QPainter& painter, SymbolSet set, int symbol, int size);

// A 3 x 3 sheet of cells of `cellSize` (64 or 32), white, symbol s at (s mod 3, s div 3); RGB32.
QImage BuildSymbolSheet(SymbolSet set, int cellSize);

}  // namespace brainspin

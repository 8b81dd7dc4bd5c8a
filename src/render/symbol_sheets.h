// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace brainspin {

// A symbol sheet's file is a few hundred kilobytes at most; a larger one is refused unread.
inline constexpr int64_t kMostSheetFileBytes = int64_t{8} << 20;

// A symbol sheet read from a game set's file, or why it could not be used (a text for the player).
struct SheetLoad {
  std::optional<Surface> sheet;
  std::string problem;
};

// Reads a Windows bitmap of three cells by three; a sheet smaller than that is refused. Larger
// sheets (up to 1024 x 1024) are used from their top-left corner. A file that is not a Windows
// bitmap, whatever its name, or whose header does not agree with its length, is refused before it
// is decoded.
SheetLoad LoadSymbolSheet(const std::string& path, int cellSize);
// The same for a file's bytes already read; `path` names the file in the messages.
SheetLoad DecodeSymbolSheet(std::string_view bytes, const std::string& path, int cellSize);

// Where symbol s sits on a sheet of `cellSize` cells.
// A sheet's picture as the bytes of a 24-bit Windows bitmap, as the game reads it.
std::string EncodeSheetBmp(const QImage& sheet);

// The game's own symbols as the two sheets a set carries (STEM.BMP, STEMB.BMP): large, then small.
struct SheetFiles {
  std::string large;
  std::string small;
};
SheetFiles DefaultSheetFiles();

inline int SheetCellX(int symbol, int cellSize) { return cellSize * (symbol % 3); }
inline int SheetCellY(int symbol, int cellSize) { return cellSize * (symbol / 3); }

}  // namespace brainspin

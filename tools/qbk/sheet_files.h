// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// The symbol sheets of a set's source folder: symbols.bmp (three rows of three 64-pixel cells)
// and symbols-small.bmp (32-pixel cells), in the game's layout: the wild, the six symbols of the
// categories, and the pay table's "any symbol" picture. `brainspin-qbk build` puts them beside
// the bank under the names the game looks for, STEM.BMP and STEMB.BMP.
namespace qbk {

inline constexpr const char* kSheetFile = "symbols.bmp";
inline constexpr const char* kSmallSheetFile = "symbols-small.bmp";
// The pictures a player gives: the wild and the six symbols.
inline constexpr size_t kGivenSymbols = 7;

// The two sheets as the bytes of 24-bit Windows bitmaps.
struct SymbolSheets {
  std::string large;
  std::string small;
};

// The sheets of the game's own symbols.
SymbolSheets GameSymbolSheets();

// The sheets drawn from seven pictures (PNG, SVG or BMP, any size; the first the wild), each fitted
// into its cell on white; the eighth cell is the game's own. Nullopt with the reason in `error`.
std::optional<SymbolSheets> SymbolSheetsFrom(const std::vector<std::string>& pictures, std::string& error);

// Writes the sheets into `dir` (made when missing) as kSheetFile and kSmallSheetFile. An error
// message, or empty.
std::string WriteSymbolSheets(const SymbolSheets& sheets, const std::string& dir);

// Copies the sheets of the source folder `dir`, when it has them, beside the bank `bankPath`.
// The names written, or an error message in `error` (a sheet that the game could not use).
std::vector<std::string> CopySheetsBesideBank(const std::string& dir, const std::string& bankPath, std::string& error);

}  // namespace qbk

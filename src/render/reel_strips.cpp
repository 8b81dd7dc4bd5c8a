// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/reel_strips.h"

#include "render/symbol_art.h"
#include "render/symbol_sheets.h"
#include "state/files/game_directory.h"
#include "state/model/mode_tables.h"
#include "state/rules/machine_rules.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

// Builds the tall strip pictures that the reels show through a moving window, and chooses the
// symbol sheets they are cut from. ReelLoader first installs the mode's tables in the game state,
// then hands the sheets to Graphics, and only then paints, because PaintReelStrip reads both the
// sequence and the large sheet. A sheet that fails to load never stops the reels: a substitute is
// used and the player is told.
constexpr int kHalfCell = kLargeCell / 2;

void CopyCell(Surface& strip, int row, const Surface& sheet, int16_t symbol, int cellRow, int rows) {
  strip.Blt(0, row, kLargeCell, rows, sheet, SheetCellX(symbol, kLargeCell), SheetCellY(symbol, kLargeCell) + cellRow);
}

}  // namespace

void PaintReelStrip(Surface& strip, const Surface& sheet, const std::array<int16_t, kStopCount>& sequence) {
  // The cells do not cover the whole strip, so this fill gives the gaps between them their white
  // and clears the previous painting.
  strip.Fill(0xFFFFFFFF);
  // Offset 0 shows rows 0 to 131, which begin with the lower half of the last stop, as if the
  // strip were a closed loop.
  CopyCell(strip, 0, sheet, sequence[kStopCount - 1], kHalfCell, kHalfCell);
  for (int k = 0; k < kStopCount; ++k) {
    CopyCell(strip, kStripFirstCellRow + kStripPitch * k, sheet, sequence[static_cast<size_t>(k)], 0, kLargeCell);
  }
  // 34 + 66 * 28 = 1882, one pitch below the last stop, so the window runs past the end into the
  // first cells without a jump.
  CopyCell(strip, kStripRepeatRow, sheet, sequence[0], 0, kLargeCell);
  CopyCell(strip, kStripTailRow, sheet, sequence[1], 0, kHalfCell);
}

void ReelLoader::LoadReels() {
  if (state_.gameMode == GameMode::SlotOnly) {
    LoadReelsSlotOnly();
  } else {
    LoadReelsTrivia();
  }
}

void ReelLoader::LoadReelsSlotOnly() {
  InstallModeTables(state_, GameMode::SlotOnly);
  LoadSheets();
  PaintReelStrip(graphics_.SlotWheel(), graphics_.LargeSymbols(), state_.reelStrip);
}

void ReelLoader::LoadReelsTrivia() {
  InstallModeTables(state_, GameMode::SlotAndTrivia);
  LoadSheets();
  PaintReelStrip(graphics_.SlotWheel(), graphics_.LargeSymbols(), state_.reelStrip);
  // Only this mode paints the third wheel; the machine draws its last reel from it here and from
  // the slot wheel in Slot Only.
  PaintReelStrip(graphics_.ThirdWheel(), graphics_.LargeSymbols(), state_.categoryStrip);
}

void ReelLoader::LoadSheets() {
  // No set loaded: the game's own symbols, without a word.
  const std::string large = Trim(state_.setBitmapPath);
  if (large.empty()) {
    graphics_.UseDefaultSheets();
    return;
  }
  SheetLoad loaded = LoadSymbolSheet(large, kLargeCell);
  if (!loaded.sheet) {
    // The small sheet is not tried after this, so reels and pay table both show the game's own
    // symbols.
    graphics_.UseDefaultSheets();
    Report(large, loaded.problem, Tr("SymbolPicture", "The reels show the game's own symbols instead."));
    return;
  }
  // Left empty when there is no usable small sheet; the large one is still installed.
  std::optional<Surface> icons;
  const std::string small = Trim(state_.setBitmapPath2);
  if (!small.empty()) {
    SheetLoad loadedIcons = LoadSymbolSheet(small, kSmallCell);
    if (loadedIcons.sheet) {
      icons = std::move(loadedIcons.sheet);
    } else {
      Report(small, loadedIcons.problem,
             Tr("SymbolPicture", "The pay table shows the large symbols made smaller instead."));
    }
  }
  graphics_.UseSheets(std::move(*loaded.sheet), std::move(icons));
}

void ReelLoader::Report(const std::string& path, const std::string& problem, const std::string& consequence) {
  // Once per file: switching modes reloads the sheets, and the player needs telling only once.
  if (messages_ == nullptr || !reported_.insert(path).second) return;
  //: The title of the message about a set's picture of its symbols.
  const std::string title = Tr("SymbolPicture", "Symbol Picture");
  //: %1 what is wrong with the symbol picture, %2 what the game does instead.
  messages_->ShowMessage(title, Fill(Tr("SymbolPicture", "%1 %2"), {problem, consequence}));
}

}  // namespace brainspin

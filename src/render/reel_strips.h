// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "platform/surface.h"
#include "render/graphics.h"
#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// Rows of a strip picture: the lower half of the last symbol on top, then the 28 cells on a 66-px
// pitch starting at row 34, then the first cell and the upper half of the second again, so that
// every offset 0..1847 shows a whole 132-row window.
constexpr int kStripFirstCellRow = 34;
constexpr int kStripRepeatRow = 1882;
constexpr int kStripTailRow = 1948;

// Paints `strip` white and then with the cells of `sequence` from the large symbol sheet.
void PaintReelStrip(Surface& strip, const Surface& sheet, const std::array<int16_t, kStopCount>& sequence);

// LoadReelsSlotOnly and LoadReelsTrivia: the mode's reel sequences and pay table go into the
// state and the strips are painted from the set's symbol sheets. A sheet that is missing or
// unreadable is replaced by the game's own symbols and reported once, through `messages`.
class ReelLoader final : public ReelsPort {
 public:
  ReelLoader(GameState& state, Graphics& graphics, MessagePort* messages)
      : state_(state), graphics_(graphics), messages_(messages) {}

  void LoadReels() override;
  void LoadReelsSlotOnly();
  void LoadReelsTrivia();

 private:
  void LoadSheets();
  void Report(const std::string& path, const std::string& problem, const std::string& consequence);

  GameState& state_;
  Graphics& graphics_;
  MessagePort* messages_;
  std::set<std::string> reported_;
};

}  // namespace brainspin

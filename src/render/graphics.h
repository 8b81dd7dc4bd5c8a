// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "platform/surface.h"
#include "render/led_digits.h"

namespace brainspin {

// The hidden holder of every picture the machine copies from, built once at start-up. Surfaces
// are RGB32 so that every copy is a plain row copy.
class Graphics {
 public:
  Graphics();

  Surface& Grey() { return grey_; }                          // 10 x 20, the cabinet's plain grey: the banner tile
  Surface& Banner() { return banner_; }                      // 65 x 20 white at start; the banner scroller sizes it
  const Surface& Lever() const { return lever_; }            // Picture1(0): the lever at rest, 101 x 226
  const Surface& LeverBlank() const { return leverBlank_; }  // Picture1(1): grey, 101 x 72, wipes the pull
  Surface& SlotWheel() { return slotWheel_; }                // 64 x 1980
  Surface& ThirdWheel() { return thirdWheel_; }              // 64 x 1980
  const Surface& SlotWheel() const { return slotWheel_; }
  const Surface& ThirdWheel() const { return thirdWheel_; }
  // The LED strip in use, and its minus/overflow cell.
  const Surface& Digits() const { return digits_; }
  const Surface& DigitsDash() const { return digitsDash_; }
  // Image1(index): the LED strip of Digit Colors choice `index`.
  const Surface& DigitStrip(int index) const { return digitStrips_[static_cast<size_t>(index)]; }
  // Image2(index): the lamp, 0 unlit, 1 and 2 lit.
  const Surface& Lamp(int index) const { return lamps_[static_cast<size_t>(index)]; }
  const Surface& Cabinet() const { return cabinet_; }
  const Surface& TitlePicture() const { return title_; }

  // Digits := DigitStrip(index); an index outside 0..6 changes nothing.
  void UseDigitStrip(int index);

  // The symbol sheets in use: the large one (64-px cells) always, the small one (32-px cells)
  // only while HasSmallSheet(). Until a set's sheets are installed they are the game's own
  // symbols, drawn when first needed (a game set normally replaces them before that).
  const Surface& LargeSymbols() const;  // Picture2
  const Surface& SmallSymbols() const;  // Picture3
  bool HasSmallSheet() const;
  // A set's sheets; without a small one the icons are the large cells scaled to half.
  void UseSheets(Surface large, std::optional<Surface> small);
  // The game's own symbols in place of both sheets.
  void UseDefaultSheets();

 private:
  Surface grey_;
  Surface banner_;
  Surface lever_;
  Surface leverBlank_;
  Surface slotWheel_;
  Surface thirdWheel_;
  Surface digits_;
  Surface digitsDash_;
  std::array<Surface, kDigitColorCount> digitStrips_;
  std::array<Surface, kDigitColorCount> digitDashes_;
  std::array<Surface, 3> lamps_;
  Surface cabinet_;
  Surface title_;
  void EnsureSheets() const;

  mutable bool sheetsReady_ = false;
  mutable bool hasSmallSheet_ = true;
  mutable Surface largeSymbols_;
  mutable Surface smallSymbols_;
  mutable Surface defaultLarge_;
  mutable Surface defaultSmall_;
};

}  // namespace brainspin

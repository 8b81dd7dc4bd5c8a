// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/graphics.h"

#include "render/machine_art.h"
#include "render/stock_pictures.h"
#include "render/symbol_art.h"

namespace brainspin {
namespace {

// Builds the surfaces the machine copies from and switches between alternative versions of them.
// The constructor makes the digit strips, dash cells and lamps up front, while the symbol sheets
// wait until a getter or UseDefaultSheets runs EnsureSheets. The flag sheetsReady_ links these
// paths: UseSheets sets it, which keeps the default symbols from being drawn, and UseDefaultSheets
// clears it to bring them back.
constexpr int kStripHeight = 1980;

}  // namespace

Graphics::Graphics()
    : grey_(10, 20, kCabinetGrey),
      banner_(65, 20, 0xFFFFFFFF),
      slotWheel_(64, kStripHeight, 0xFFFFFFFF),
      thirdWheel_(64, kStripHeight, 0xFFFFFFFF),
      cabinet_(StockPicture({Stock::Cabinet})),
      title_(StockPicture({Stock::Title})) {
  lever_ = Surface(StockPicture({Stock::Lever}));
  leverBlank_ = Surface(101, 72, kWindowBackground);
  for (int k = 0; k < kDigitColorCount; ++k) {
    digitStrips_[static_cast<size_t>(k)] = Surface(StockPicture({Stock::DigitStrip, k}));
    digitDashes_[static_cast<size_t>(k)] = Surface(StockPicture({Stock::DigitDash, k}));
  }
  for (int k = 0; k < 3; ++k) lamps_[static_cast<size_t>(k)] = Surface(StockPicture({Stock::Lamp, k}));
  // Has to follow the loop above, since it assigns digits_ and digitsDash_ from the arrays filled
  // there.
  UseDigitStrip(kStartDigitColor);
}

void Graphics::UseDigitStrip(int index) {
  if (index < 0 || index >= kDigitColorCount) return;
  digits_ = digitStrips_[static_cast<size_t>(index)];
  digitsDash_ = digitDashes_[static_cast<size_t>(index)];
}

const Surface& Graphics::LargeSymbols() const {
  EnsureSheets();
  return largeSymbols_;
}

const Surface& Graphics::SmallSymbols() const {
  EnsureSheets();
  return smallSymbols_;
}

bool Graphics::HasSmallSheet() const {
  EnsureSheets();
  return hasSmallSheet_;
}

void Graphics::UseSheets(Surface large, std::optional<Surface> small) {
  largeSymbols_ = std::move(large);
  hasSmallSheet_ = small.has_value();
  // Without a small sheet the previous one stays in smallSymbols_, so callers must ask
  // HasSmallSheet() before they use it.
  if (small) smallSymbols_ = std::move(*small);
  sheetsReady_ = true;
}

void Graphics::UseDefaultSheets() {
  sheetsReady_ = false;
  EnsureSheets();
}

void Graphics::EnsureSheets() const {
  if (sheetsReady_) return;
  // Drawing the default symbols takes a few milliseconds: only when a set does not replace them.
  if (defaultLarge_.isNull()) {
    // Both defaults are built together, so the null test on the large one covers the pair. They
    // are kept for later returns to the default set.
    defaultLarge_ = Surface(BuildSymbolSheet(SymbolSet::Default, kLargeCell));
    defaultSmall_ = Surface(BuildSymbolSheet(SymbolSet::Default, kSmallCell));
  }
  largeSymbols_ = defaultLarge_;
  smallSymbols_ = defaultSmall_;
  hasSmallSheet_ = true;
  sheetsReady_ = true;
}

}  // namespace brainspin

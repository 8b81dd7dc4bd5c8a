// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/stock_pictures.h"

#include <QResource>

#include "render/hint_pictures.h"
#include "render/led_digits.h"
#include "render/machine_art.h"
#include "render/stock_file.h"

namespace brainspin {
namespace {

// Where the game's executable carries the file the build wrote.
const QResource& StockResource() {
  // A function-local static is built on the first call, not during program start, and later calls
  // share that one object.
  static const QResource resource(QStringLiteral(":/stock/pictures"));
  return resource;
}

// An index outside 0 to kDigitColorCount - 1 falls back to choice 0, so a key with a stray index
// still gives a picture instead of reading outside the table.
const DigitColorChoice& DigitColors(int index) {
  return kDigitColorChoices[static_cast<size_t>(index >= 0 && index < kDigitColorCount ? index : 0)];
}

}  // namespace

std::vector<StockKey> AllStockPictures() {
  std::vector<StockKey> keys = {{Stock::Cabinet}, {Stock::Title}, {Stock::Lever}, {Stock::SpinHint}, {Stock::BetHint}};
  for (int state = 0; state < 3; ++state) keys.push_back({Stock::Lamp, state});
  for (int k = 0; k < kDigitColorCount; ++k) {
    keys.push_back({Stock::DigitStrip, k});
    keys.push_back({Stock::DigitDash, k});
  }
  for (const int size : kWindowIconSizes) keys.push_back({Stock::Icon, size});
  return keys;
}

QImage DrawStockPicture(StockKey key) {
  switch (key.kind) {
    case Stock::Cabinet:
      return DrawCabinet();
    case Stock::Title:
      return DrawTitlePicture();
    case Stock::Lever:
      return DrawLever();
    case Stock::Lamp:
      return DrawLamp(key.index);
    case Stock::DigitStrip:
      return BuildDigitStrip(DigitColors(key.index).bright, DigitColors(key.index).dark).image();
    case Stock::DigitDash:
      return BuildDashCell(DigitColors(key.index).bright, DigitColors(key.index).dark).image();
    // For the two hints the index plays no part in the drawing; it only tells one stored key from
    // another.
    case Stock::SpinHint:
      return DrawSpinHint();
    case Stock::BetHint:
      return DrawBetHint();
    case Stock::Icon:
      return DrawProgramIcon(key.index);
  }
  // Reached only if kind holds none of the listed values; the caller then gets a null image.
  return {};
}

QImage StockPicture(StockKey key) {
  const QResource& resource = StockResource();
  // The stock file is read directly from the resource's bytes. If the resource were compressed,
  // data() would point at the compressed form, so in that case the picture is drawn instead. A key
  // the file does not hold falls through to drawing as well.
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    if (auto stored = FindInStockFile(resource.data(), static_cast<size_t>(resource.size()), key)) return *stored;
  }
  return DrawStockPicture(key);
}

}  // namespace brainspin

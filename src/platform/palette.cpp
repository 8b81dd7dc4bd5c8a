// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/palette.h"

#include <array>

namespace brainspin {

// Looks a colour up in a fixed table of opaque values.
QRgb PaletteColor(int index) {
  static constexpr std::array<QRgb, 16> kColors = {
      0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
      0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
  };
  // The low four bits keep the index inside the table: 16 wraps to 0, -1 to 15.
  return kColors[static_cast<size_t>(index & 15)];
}

}  // namespace brainspin

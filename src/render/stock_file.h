// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "render/stock_pictures.h"

namespace brainspin {

// The file the build writes the stock pictures into, and the program reads them from in place:
//   "BSSTOCK1", u32 count, u32 0, then per picture 8 u32 (kind, index, width, height, QImage
//   format, bytes per line, offset of its pixels from the file's start, 0), then the pixels,
//   each picture's starting on a 16-byte boundary. Numbers are little-endian.
std::string WriteStockFile(const std::vector<std::pair<StockKey, QImage>>& pictures);

// The picture of `key` in `file`, its pixels read in place when they lie on a 4-byte boundary
// (the file must then outlive the image), else copied. Nothing for a key the file does not hold
// or a file that is not whole.
std::optional<QImage> FindInStockFile(const unsigned char* file, size_t size, StockKey key);

}  // namespace brainspin

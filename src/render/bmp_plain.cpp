// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bmp_plain.h"

namespace brainspin {

QImage DecodePlain24(std::string_view file, const BmpHeader& header) {
  if (!header.plainRows || header.bitsPerPixel != 24) return {};
  const size_t width = static_cast<size_t>(header.width);
  const size_t rows = static_cast<size_t>(header.height);
  // Rows are padded to 4 bytes: 5 pixels take (15 + 3) / 4 * 4 = 16.
  const size_t stride = (width * 3 + 3) / 4 * 4;
  // CheckBmpHeader has seen that the file holds every row; this only guards its own arithmetic.
  if (header.dataOffset > file.size() || (file.size() - header.dataOffset) / stride < rows) return {};
  QImage image(header.width, header.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (size_t r = 0; r < rows; ++r) {
    // Bottom-up files begin with the last row: of 3 rows, picture row 0 is stored row 2.
    const size_t stored = header.topRowFirst ? r : rows - 1 - r;
    const auto* in = reinterpret_cast<const unsigned char*>(file.data()) + header.dataOffset + stored * stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(r)));
    // The file stores blue, green, red.
    for (size_t x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brainspin {

// What the header of a Windows bitmap file declares, checked against the file before any decoder
// sees it.
struct BmpHeader {
  int32_t width = 0;
  int32_t height = 0;  // rows, whichever way the file stores them
  uint16_t bitsPerPixel = 0;
  bool plainRows = false;  // uncompressed rows of a Windows 3 (or later) header
  bool topRowFirst = false;
  uint32_t dataOffset = 0;
};

struct BmpCheck {
  BmpHeader header;
  std::string problem;  // empty when the file may be decoded; otherwise why not, for the player

  bool ok() const { return problem.empty(); }
};

// The most pixels a symbol sheet may declare (a 1024 x 1024 sheet; the game's own are 192 x 192).
inline constexpr int64_t kMostSheetPixels = int64_t{1024} * 1024;

// Checks the first bytes of a file (at least its headers) against the file's whole length: the
// "BM" signature, a known header, 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed or run-length
// pixels, a size of at most kMostSheetPixels, and pixel data that the file really holds.
BmpCheck CheckBmpHeader(std::string_view head, int64_t fileSize);

}  // namespace brainspin

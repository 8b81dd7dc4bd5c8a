// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bmp_header.h"

#include <cstdlib>

#include "state/files/little_endian.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

// Reads the fields of a bitmap's headers at fixed offsets from the start of the file and refuses
// at the first that does not hold up. The order matters: lengths are checked before the fields
// they cover are read, and the dimensions are bounded before the size of the pixel data is worked
// out from them. That size is then held against the length of the file. A refusal carries an empty
// header and the reason; success carries the filled header and no reason.
constexpr auto U32 = le::ReadU32;
constexpr auto U16 = le::ReadU16;

constexpr size_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;  // OS/2 1.x: 16-bit width and height
constexpr uint32_t kInfoHeader = 40;  // Windows 3 and later (the longer ones start the same way)
enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

BmpCheck Refuse(const std::string& why) {
  return {{}, Fill(Tr("SymbolPicture", "it is not a usable Windows bitmap: %1"), {why})};
}

}  // namespace

BmpCheck CheckBmpHeader(std::string_view head, int64_t fileSize) {
  // The four bytes after the file header hold the length of the second header, which is read
  // before its kind is known.
  if (head.size() < kFileHeader + 4 || fileSize < static_cast<int64_t>(kFileHeader + 4)) {
    return Refuse(Tr("SymbolPicture", "the file is too short"));
  }
  if (head.substr(0, 2) != "BM")
    return Refuse(Tr("SymbolPicture", "it does not start with \"BM\" (another kind of picture?)"));
  const uint32_t dataOffset = U32(head, 10);
  const uint32_t infoSize = U32(head, 14);
  if (infoSize != kCoreHeader && infoSize < kInfoHeader)
    return Refuse(Tr("SymbolPicture", "its header is of an unknown kind"));
  // Of a header longer than 40 bytes only the first 40 are needed, as nothing beyond them is read
  // here.
  if (head.size() < kFileHeader + (infoSize == kCoreHeader ? kCoreHeader : kInfoHeader)) {
    return Refuse(Tr("SymbolPicture", "the file ends inside its header"));
  }

  BmpCheck result;
  BmpHeader& h = result.header;
  // The 12-byte header has no compression field, so its pixels count as uncompressed.
  uint32_t compression = kRgb;
  uint32_t imageSize = 0;
  if (infoSize == kCoreHeader) {
    h.width = U16(head, 18);
    h.height = U16(head, 20);
    h.bitsPerPixel = U16(head, 24);
  } else {
    h.width = static_cast<int32_t>(U32(head, 18));
    const auto rows = static_cast<int32_t>(U32(head, 22));
    // The positive of INT32_MIN does not fit in 32 bits, so std::abs would overflow.
    if (rows == INT32_MIN) return Refuse(Tr("SymbolPicture", "its height is out of range"));
    h.height = std::abs(rows);  // negative: stored top row first
    h.topRowFirst = rows < 0;
    h.bitsPerPixel = U16(head, 28);
    compression = U32(head, 30);
    imageSize = U32(head, 34);
    // Stays false for the 12-byte header, so DecodePlain24 turns such a file down even at 24 bits.
    h.plainRows = compression == kRgb;
  }
  if (h.width <= 0 || h.height <= 0) return Refuse(Tr("SymbolPicture", "it declares no pixels"));
  // Widened before multiplying, since the product of two 32-bit sizes can overflow 32 bits.
  if (static_cast<int64_t>(h.width) * h.height > kMostSheetPixels) {
    return Refuse(Fill(Tr("SymbolPicture", "it declares %1 x %2 pixels, far more than a symbol sheet"),
                       {std::to_string(h.width), std::to_string(h.height)}));
  }
  switch (h.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return Refuse(Fill(Tr("SymbolPicture", "%1 bits a pixel"), {std::to_string(h.bitsPerPixel)}));
  }
  if (dataOffset < kFileHeader + infoSize || dataOffset > fileSize)
    return Refuse(Tr("SymbolPicture", "its pixel data lies outside the file"));
  h.dataOffset = dataOffset;

  int64_t pixelBytes = 0;
  if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes.
    const int64_t stride = (static_cast<int64_t>(h.width) * h.bitsPerPixel + 31) / 32 * 4;
    pixelBytes = stride * h.height;
  } else if ((compression == kRle8 && h.bitsPerPixel == 8) || (compression == kRle4 && h.bitsPerPixel == 4)) {
    // The length of run-length data does not follow from the dimensions, so the header has to
    // state it.
    if (imageSize == 0) return Refuse(Tr("SymbolPicture", "its compressed pixels have no size"));
    pixelBytes = imageSize;
  } else {
    return Refuse(Tr("SymbolPicture", "its pixels are compressed in a way the game does not read"));
  }
  if (dataOffset + pixelBytes > fileSize) {
    return Refuse(Fill(Tr("SymbolPicture", "the file is cut short: it holds %1 of the %2 bytes of pixels it declares"),
                       {std::to_string(fileSize - dataOffset), std::to_string(pixelBytes)}));
  }
  return result;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/stock_file.h"

#include <cstdint>
#include <cstring>

#include "state/files/little_endian.h"

namespace brainspin {
namespace {

// Writes pictures into one block of bytes and finds a single picture in such a block by its key.
// The layout is a header, a directory of fixed-size entries and then the raw pixels, so a lookup
// reads only the directory and can wrap the pixels without decoding them. The reader checks sizes
// and offsets against the block's length before it touches what they point to.
constexpr char kMagic[8] = {'B', 'S', 'S', 'T', 'O', 'C', 'K', '1'};
constexpr size_t kHeaderBytes = 16;
constexpr size_t kEntryWords = 8;
constexpr size_t kEntryBytes = kEntryWords * 4;
constexpr size_t kAlignment = 16;
constexpr uint32_t kMaxSide = 4096;

constexpr auto PutWord = le::PutU32;

uint32_t Word(const unsigned char* at) {
  return le::ReadU32(std::string_view(reinterpret_cast<const char*>(at), 4), 0);
}

// Each of these formats takes four bytes a pixel, which the bytes-per-line check in
// FindInStockFile relies on.
bool StoredFormat(uint32_t format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

size_t AlignUp(size_t n) { return (n + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

std::string WriteStockFile(const std::vector<std::pair<StockKey, QImage>>& pictures) {
  std::string out(kMagic, sizeof kMagic);
  PutWord(out, static_cast<uint32_t>(pictures.size()));
  PutWord(out, 0);
  // Pixels start after the whole directory: two pictures give 16 + 2 * 32 = 80, already a multiple
  // of 16.
  size_t offset = AlignUp(kHeaderBytes + kEntryBytes * pictures.size());
  for (const auto& [key, image] : pictures) {
    PutWord(out, static_cast<uint32_t>(key.kind));
    PutWord(out, static_cast<uint32_t>(key.index));
    PutWord(out, static_cast<uint32_t>(image.width()));
    PutWord(out, static_cast<uint32_t>(image.height()));
    PutWord(out, static_cast<uint32_t>(image.format()));
    PutWord(out, static_cast<uint32_t>(image.bytesPerLine()));
    PutWord(out, static_cast<uint32_t>(offset));
    PutWord(out, 0);
    // Must step exactly as the padding in the second loop does. A 120-byte picture at 80 ends at
    // 200, so the next starts at 208.
    offset = AlignUp(offset + static_cast<size_t>(image.sizeInBytes()));
  }
  for (const auto& [key, image] : pictures) {
    out.resize(AlignUp(out.size()), '\0');
    out.append(reinterpret_cast<const char*>(image.constBits()), static_cast<size_t>(image.sizeInBytes()));
  }
  return out;
}

std::optional<QImage> FindInStockFile(const unsigned char* file, size_t size, StockKey key) {
  if (file == nullptr || size < kHeaderBytes || std::memcmp(file, kMagic, sizeof kMagic) != 0) return std::nullopt;
  const uint32_t count = Word(file + 8);
  // Dividing the space left, rather than multiplying the count, cannot overflow, and the size test
  // above keeps the subtraction from wrapping.
  if (count > (size - kHeaderBytes) / kEntryBytes) return std::nullopt;
  for (uint32_t i = 0; i < count; ++i) {
    const unsigned char* entry = file + kHeaderBytes + kEntryBytes * i;
    if (Word(entry) != static_cast<uint32_t>(key.kind) || Word(entry + 4) != static_cast<uint32_t>(key.index)) {
      continue;
    }
    const uint32_t width = Word(entry + 8);
    const uint32_t height = Word(entry + 12);
    const uint32_t format = Word(entry + 16);
    const uint32_t bytesPerLine = Word(entry + 20);
    const uint64_t offset = Word(entry + 24);
    // The side limit comes first, so width * 4 cannot overflow; QImage needs each line to be a
    // multiple of four bytes.
    const bool shapeOk = width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide && StoredFormat(format) &&
                         bytesPerLine >= width * 4 && bytesPerLine % 4 == 0;
    // Summed in 64 bits, so a large offset cannot wrap round and pass. A bad entry ends the
    // search, even if the key occurs again.
    if (!shapeOk || offset + uint64_t{bytesPerLine} * height > size) return std::nullopt;
    const unsigned char* pixels = file + offset;
    const QImage inPlace(pixels, static_cast<int>(width), static_cast<int>(height), bytesPerLine,
                         static_cast<QImage::Format>(format));
    // QImage expects 32-bit aligned pixels; the copy owns its own buffer and no longer depends on
    // the file.
    if (reinterpret_cast<uintptr_t>(pixels) % 4 != 0) return inPlace.copy();
    return inPlace;
  }
  return std::nullopt;
}

}  // namespace brainspin

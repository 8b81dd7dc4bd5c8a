// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/symbol_sheets.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <filesystem>
#include <system_error>

#include "render/bmp_header.h"
#include "render/bmp_plain.h"
#include "render/symbol_art.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

// What the decoder may allocate for one sheet, in megabytes.
constexpr int kSheetAllocationLimitMb = 16;

// `why` is set before the message's own full stop, so it must be a clause without one. The sheet
// is left empty, which marks the failure.
SheetLoad Refused(const std::string& path, const std::string& why) {
  return {std::nullopt, Fill(Tr("SymbolPicture", "The symbol picture \"%1\" cannot be used: %2."), {path, why})};
}

}  // namespace

SheetLoad LoadSymbolSheet(const std::string& path, int cellSize) {
  std::error_code error;
  // The error-code form of exists does not throw; a path whose status cannot be found out gives
  // false too, and is reported as not found.
  if (!std::filesystem::exists(path, error)) {
    return {std::nullopt, Fill(Tr("SymbolPicture", "The symbol picture \"%1\" was not found."), {path})};
  }
  std::string problem;
  // One byte more than the limit is asked for, so that the size check below can tell a file of
  // exactly 8,388,608 bytes, which passes, from a longer one.
  const std::optional<std::string> bytes = ReadFileBytes(path, static_cast<size_t>(kMostSheetFileBytes) + 1, &problem);
  if (!bytes) return Refused(path, Fill(Tr("SymbolPicture", "it cannot be read (%1)"), {problem}));
  if (bytes->size() > static_cast<size_t>(kMostSheetFileBytes)) {
    return Refused(path, Tr("SymbolPicture", "the file is far larger than a symbol sheet"));
  }
  return DecodeSymbolSheet(*bytes, path, cellSize);
}

SheetLoad DecodeSymbolSheet(std::string_view bytes, const std::string& path, int cellSize) {
  const int needed = cellSize * 3;
  // The header is checked against the file first, so the decoder never meets a cut-short or
  // oversized picture; then the file is decoded as a Windows bitmap and as nothing else.
  const BmpCheck check = CheckBmpHeader(bytes, static_cast<int64_t>(bytes.size()));
  if (!check.ok()) return Refused(path, check.problem);

  // The plain decoder is tried first, with the header just checked. A null image from it is not
  // yet a refusal: Qt's reader gets its turn, and only its failure is reported.
  QImage picture = DecodePlain24(bytes, check.header);
  if (picture.isNull()) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The buffer works on `data` itself, so `data` has to outlive both the buffer and the reader.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kSheetAllocationLimitMb);
    picture = reader.read();
    if (picture.isNull()) {
      return Refused(path, Fill(Tr("SymbolPicture", "it could not be read as a picture (%1)"),
                                {reader.errorString().toStdString()}));
    }
  }
  // Both sides must hold three cells: with 32-pixel cells the last one starts at 64 and ends at
  // 96, so 96 x 95 is refused.
  if (picture.width() < needed || picture.height() < needed) {
    return {std::nullopt, Fill(Tr("SymbolPicture",
                                  "The symbol picture \"%1\" is %2 x %3 pixels; it needs three rows of three %4-pixel "
                                  "symbols (%5 x %5)."),
                               {path, std::to_string(picture.width()), std::to_string(picture.height()),
                                std::to_string(cellSize), std::to_string(needed)})};
  }
  return {Surface(picture), {}};
}

std::string EncodeSheetBmp(const QImage& sheet) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // RGB32 has no alpha and no palette, so whatever format the sheet was painted in, the file comes
  // out with 24 bits a pixel.
  sheet.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
  return bytes.toStdString();
}

SheetFiles DefaultSheetFiles() {
  // The fields are filled by position: the large sheet has to stay first.
  return {EncodeSheetBmp(BuildSymbolSheet(SymbolSet::Default, kLargeCell)),
          EncodeSheetBmp(BuildSymbolSheet(SymbolSet::Default, kSmallCell))};
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Symbol sheets from a set's files: a sound Windows bitmap is read; anything else named ".BMP", a
// file cut short or one declaring a huge size is refused before it is decoded, with a message.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "render/bmp_header.h"
#include "render/bmp_plain.h"
#include "render/symbol_art.h"
#include "render/symbol_sheets.h"

namespace brainspin {
namespace {

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes.toStdString();
}

std::string Sheet24() { return Encoded(BuildSymbolSheet(SymbolSet::General, kLargeCell), "BMP"); }
std::string Sheet8() {
  return Encoded(BuildSymbolSheet(SymbolSet::Explore, kLargeCell).convertToFormat(QImage::Format_Indexed8), "BMP");
}

void PutU32(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct SheetCase {
  const char* what;
  std::string bytes;
  const char* says;  // nullptr: the sheet loads
};

TEST(SymbolSheet, OnlySoundBitmapsAreDecoded) {
  std::string huge = Sheet24();
  PutU32(huge, 18, 60000);  // width
  PutU32(huge, 22, 60000);  // height
  std::string rle = Sheet8();
  PutU32(rle, 30, 1);  // RLE8, with no size of its compressed pixels
  PutU32(rle, 34, 0);
  const std::string png = Encoded(BuildSymbolSheet(SymbolSet::General, kLargeCell), "PNG");
  const SheetCase cases[] = {
      {"24-bit sheet", Sheet24(), nullptr},
      {"8-bit sheet", Sheet8(), nullptr},
      {"24-bit sheet cut short", Sheet24().substr(0, Sheet24().size() - 500), "the file is cut short"},
      {"8-bit sheet cut short", Sheet8().substr(0, Sheet8().size() / 2), "the file is cut short"},
      {"cut in its header", Sheet24().substr(0, 30), "the file ends inside its header"},
      {"a PNG named .BMP", png, "it does not start with \"BM\""},
      {"a huge declared size", huge, "far more than a symbol sheet"},
      {"compressed pixels of no size", rle, "compressed pixels have no size"},
      {"empty", "", "the file is too short"},
  };
  QTemporaryDir dir;
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.filePath(QStringLiteral("SHEETSE.BMP")).toStdString();
    std::ofstream(path, std::ios::binary) << c.bytes;
    const SheetLoad load = LoadSymbolSheet(path, kLargeCell);
    if (c.says == nullptr) {
      ASSERT_TRUE(load.sheet.has_value()) << load.problem;
      EXPECT_EQ(load.sheet->width(), 192);
    } else {
      EXPECT_FALSE(load.sheet.has_value());
      EXPECT_NE(load.problem.find(c.says), std::string::npos) << load.problem;
      EXPECT_NE(load.problem.find("SHEETSE.BMP"), std::string::npos) << load.problem;
    }
  }
}

// The header check alone, on the headers the game's own tools write and their damaged forms.
TEST(SymbolSheet, HeaderCheckReadsWhatTheFileDeclares) {
  const std::string sheet = Sheet24();
  const BmpCheck check = CheckBmpHeader(sheet, static_cast<int64_t>(sheet.size()));
  ASSERT_TRUE(check.ok()) << check.problem;
  EXPECT_EQ(check.header.width, 192);
  EXPECT_EQ(check.header.height, 192);
  EXPECT_EQ(check.header.bitsPerPixel, 24);
  std::string topDown = sheet;
  PutU32(topDown, 22, static_cast<uint32_t>(-192));
  EXPECT_TRUE(CheckBmpHeader(topDown, static_cast<int64_t>(topDown.size())).ok());
  std::string oddBits = sheet;
  oddBits[28] = 7;
  EXPECT_NE(CheckBmpHeader(oddBits, static_cast<int64_t>(oddBits.size())).problem.find("7 bits a pixel"),
            std::string::npos);
  std::string farOffset = sheet;
  PutU32(farOffset, 10, 0xFFFFFFF0u);
  EXPECT_FALSE(CheckBmpHeader(farOffset, static_cast<int64_t>(farOffset.size())).ok());
}

// The game's own decoder of plain 24-bit bitmaps gives what Qt's reader gives, rows padded or
// not, stored either way up; other kinds are left to Qt's reader.
TEST(SymbolSheet, Plain24BitRowsDecodeAsQtReadsThem) {
  QImage odd = BuildSymbolSheet(SymbolSet::Explore, kLargeCell).copy(0, 0, 193, 190);  // 579-byte rows, padded
  for (const QImage& picture : {BuildSymbolSheet(SymbolSet::General, kLargeCell), odd}) {
    const std::string bmp = Encoded(picture, "BMP");
    const BmpCheck check = CheckBmpHeader(bmp, static_cast<int64_t>(bmp.size()));
    ASSERT_TRUE(check.ok()) << check.problem;
    const QImage decoded = DecodePlain24(bmp, check.header);
    const QImage byQt = QImage::fromData(QByteArray::fromStdString(bmp), "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(decoded, byQt);
    EXPECT_EQ(decoded, picture.convertToFormat(QImage::Format_RGB32));
    // The same rows stored top row first.
    std::string topDown = bmp;
    const size_t stride = (static_cast<size_t>(picture.width()) * 3 + 3) / 4 * 4;
    for (size_t r = 0; r < static_cast<size_t>(picture.height()); ++r) {
      topDown.replace(
          check.header.dataOffset + r * stride, stride,
          bmp.substr(check.header.dataOffset + (static_cast<size_t>(picture.height()) - 1 - r) * stride, stride));
    }
    PutU32(topDown, 22, static_cast<uint32_t>(-picture.height()));
    const BmpCheck flipped = CheckBmpHeader(topDown, static_cast<int64_t>(topDown.size()));
    ASSERT_TRUE(flipped.ok());
    EXPECT_EQ(DecodePlain24(topDown, flipped.header), decoded);
  }
  const std::string indexed = Sheet8();
  EXPECT_TRUE(DecodePlain24(indexed, CheckBmpHeader(indexed, static_cast<int64_t>(indexed.size())).header).isNull());
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <filesystem>
#include <memory>

#include "render/symbol_art.h"
#include "render/symbol_sheets.h"
#include "state/files/game_directory.h"
#include "state/files/set_file_names.h"
#include "trivia/game_sets.h"

namespace qbk {
namespace {

// Drawing symbols needs fonts, which Qt gives only to an application. A command line has none, so
// one that draws offscreen lasts while the sheets are drawn (and is gone before the process ends,
// with the font data it holds).
class DrawingApplication {
 public:
  // Qt allows one application object at a time, so one that already exists is used and
  // `application_` stays null.
  DrawingApplication() {
    if (QGuiApplication::instance() == nullptr) application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // members and not locals of the constructor. The texts are writable arrays because argv is an
  // array of plain char pointers.
  int argc_ = 3;
  char name_[14] = "brainspin-qbk";
  char platformOption_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* argv_[4] = {name_, platformOption_, platform_, nullptr};
  // Declared last, so that it is destroyed first, while the arguments it refers to still exist.
  std::unique_ptr<QGuiApplication> application_;
};

constexpr auto BmpBytes = brainspin::EncodeSheetBmp;

// The largest picture file of a symbol read.
constexpr size_t kMostPictureBytes = 64u << 20;

// A picture read whole at `size` x `size` pixels or less, its shape kept; null with `error`.
QImage ReadPicture(const std::string& path, int size, std::string& error) {
  const QString file = QString::fromStdString(path);
  // The file is read here, and only a regular one: the decoders never open it themselves.
  std::string problem;
  // One byte more than the limit is asked for, so that the size test below can tell a file that is
  // too large from one that just fits.
  const std::optional<std::string> read = brainspin::ReadFileBytes(path, kMostPictureBytes + 1, &problem);
  if (!read) {
    error = path + ": cannot be read: " + problem;
    return {};
  }
  if (read->size() > kMostPictureBytes) {
    error = path + ": larger than 64 MiB, far more than a symbol's picture";
    return {};
  }
  QByteArray bytes(read->data(), static_cast<qsizetype>(read->size()));
  // SVG is chosen by the file's suffix, in either letter case; the other formats are told from the
  // bytes further down, whatever the file is called.
  if (QFileInfo(file).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
    QSvgRenderer svg(bytes);
    if (!svg.isValid()) {
      error = path + ": not an SVG picture that can be drawn";
      return {};
    }
    // An SVG that gives no size of its own is drawn as a square. Otherwise its shape is fitted
    // into the square: 200 x 100 at size 64 becomes 64 x 32.
    QSize shape = svg.defaultSize().isEmpty() ? QSize(size, size) : svg.defaultSize();
    shape.scale(size, size, Qt::KeepAspectRatio);
    QImage image(shape, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show wherever the SVG draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
  }
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The limit is in megabytes of decoded picture. A small file can declare huge dimensions, which
  // the limit on the file's size does not catch.
  reader.setAllocationLimit(256);
  // The buffer has no file name, so the format comes from the content: a PNG named .bmp is still
  // read as a PNG.
  const QByteArray format = reader.format();
  if (format != "png" && format != "bmp") {
    error = path + ": not a PNG, SVG or BMP picture";
    return {};
  }
  QImage image = reader.read();
  if (image.isNull()) {
    error = path + ": " + reader.errorString().toStdString();
    return {};
  }
  // Small pictures are enlarged too: 32 x 16 at size 64 becomes 64 x 32.
  return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Starts from the game's own sheet and replaces one cell for each picture, the index in `large`
// being the symbol's number, so cells past the last picture keep the game's drawing.
QImage SheetFrom(const std::vector<QImage>& large, int cell) {
  QImage sheet = brainspin::BuildSymbolSheet(brainspin::SymbolSet::Default, cell);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (size_t s = 0; s < large.size(); ++s) {
    const int symbol = static_cast<int>(s);
    const QRect cellRect(brainspin::SheetCellX(symbol, cell), brainspin::SheetCellY(symbol, cell), cell, cell);
    // The white covers the game's symbol already in the cell, which would otherwise show through
    // transparent parts and beside a picture that is not square.
    painter.fillRect(cellRect, Qt::white);
    QSize shape = large[s].size();
    shape.scale(cell, cell, Qt::KeepAspectRatio);
    // Centres the picture: one of 64 x 32 in a 64-pixel cell starts 16 pixels down, and in a
    // 32-pixel cell, shrunk to 32 x 16, 8 pixels down.
    const QRect target(cellRect.x() + (cell - shape.width()) / 2, cellRect.y() + (cell - shape.height()) / 2,
                       shape.width(), shape.height());
    painter.drawImage(target, large[s]);
  }
  return sheet;
}

}  // namespace

SymbolSheets GameSymbolSheets() {
  // Must come before the sheets are drawn and last until they are, though nothing below names it.
  const DrawingApplication application;
  const brainspin::SheetFiles sheets = brainspin::DefaultSheetFiles();
  return {sheets.large, sheets.small};
}

std::optional<SymbolSheets> SymbolSheetsFrom(const std::vector<std::string>& pictures, std::string& error) {
  if (pictures.size() != kGivenSymbols) {
    error =
        "a sheet takes seven pictures, the wild and six symbols; " + std::to_string(pictures.size()) + " were given";
    return std::nullopt;
  }
  const DrawingApplication application;
  std::vector<QImage> read;
  for (const std::string& path : pictures) {
    // Read at the large cell's size; the small sheet is drawn from that.
    QImage image = ReadPicture(path, brainspin::kLargeCell, error);
    // The first picture that fails ends the work, with the reason ReadPicture left in `error`.
    if (image.isNull()) return std::nullopt;
    read.push_back(std::move(image));
  }
  return SymbolSheets{BmpBytes(SheetFrom(read, brainspin::kLargeCell)),
                      BmpBytes(SheetFrom(read, brainspin::kSmallCell))};
}

std::string WriteSymbolSheets(const SymbolSheets& sheets, const std::string& dir) {
  std::error_code ec;
  // The result in `ec` is not looked at: if the folder cannot be made, writing the first sheet
  // fails and gives the message.
  std::filesystem::create_directories(dir, ec);
  for (const auto& [name, bytes] : {std::pair{kSheetFile, &sheets.large}, std::pair{kSmallSheetFile, &sheets.small}}) {
    const std::string failure = brainspin::WriteFileAtomically(brainspin::JoinPath(dir, name), *bytes);
    if (!failure.empty()) return failure;
  }
  return {};
}

// `error` is set on failure but not cleared on success, so it must be empty when passed in. After
// a failure the list still names a sheet written before it.
std::vector<std::string> CopySheetsBesideBank(const std::string& dir, const std::string& bankPath, std::string& error) {
  std::vector<std::string> written;
  const std::filesystem::path bank(bankPath);
  const std::string stem = brainspin::GameSetStem(bankPath);
  const std::string bankDir = bank.has_parent_path() ? bank.parent_path().string() : std::string{};
  namespace names = brainspin::set_file_names;
  for (const auto& [from, suffix, cell] : {std::tuple{kSheetFile, names::kSheet, brainspin::kLargeCell},
                                           std::tuple{kSmallSheetFile, names::kSmallSheet, brainspin::kSmallCell}}) {
    const std::string source = brainspin::JoinPath(dir, from);
    std::error_code ec;
    // Either sheet may be missing, and the other is still copied.
    if (!std::filesystem::exists(source, ec)) continue;
    const auto bytes = brainspin::ReadFileBytes(source, static_cast<size_t>(brainspin::kMostSheetFileBytes));
    if (!bytes) {
      error = source + ": cannot be read";
      return written;
    }
    // Decoding is only a check, against the cell size this sheet must have; what gets written is
    // the file's own bytes, unchanged.
    const brainspin::SheetLoad load = brainspin::DecodeSymbolSheet(*bytes, source, cell);
    if (!load.sheet) {
      error = load.problem;
      return written;
    }
    const std::string target = brainspin::JoinPath(bankDir, stem + suffix);
    if (const std::string failure = brainspin::WriteFileAtomically(target, *bytes); !failure.empty()) {
      error = failure;
      return written;
    }
    written.push_back(target);
  }
  return written;
}

}  // namespace qbk

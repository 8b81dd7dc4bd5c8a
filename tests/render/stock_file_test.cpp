// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/stock_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include "render/hint_pictures.h"

namespace brainspin {
namespace {

const unsigned char* Bytes(const std::string& file) { return reinterpret_cast<const unsigned char*>(file.data()); }

void PutWord(std::string& file, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

QImage Gradient(int w, int h, QImage::Format format) {
  QImage image(w, h, format);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgba(x * 7, y * 5, x + y, format == QImage::Format_RGB32 ? 255 : 128));
  }
  return image;
}

// What is written is found again by its key, pixel for pixel and in its format, read in place
// when the file lies on a 4-byte boundary and copied when it does not.
TEST(StockFile, PicturesComeBackAsWritten) {
  const QImage odd = Gradient(5, 3, QImage::Format_RGB32);  // rows of 20 bytes: not 16-aligned
  const QImage icon = Gradient(4, 4, QImage::Format_ARGB32_Premultiplied);
  const std::string file = WriteStockFile({{{Stock::Lever}, odd}, {{Stock::Icon, 16}, icon}});
  for (const size_t shift : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE(shift);
    std::string placed(shift, '\0');
    placed += file;
    const unsigned char* start = Bytes(placed) + shift;
    const auto lever = FindInStockFile(start, file.size(), {Stock::Lever});
    const auto found = FindInStockFile(start, file.size(), {Stock::Icon, 16});
    ASSERT_TRUE(lever && found);
    EXPECT_EQ(*lever, odd);
    EXPECT_EQ(found->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*found, icon);
    const bool inPlace = found->constBits() >= start && found->constBits() < start + file.size();
    EXPECT_EQ(inPlace, reinterpret_cast<uintptr_t>(start) % 4 == 0);
    EXPECT_FALSE(FindInStockFile(start, file.size(), {Stock::Icon, 32}));
    EXPECT_FALSE(FindInStockFile(start, file.size(), {Stock::Title}));
  }
}

// A file that is cut short, or whose table lies, gives nothing rather than reading past its end.
TEST(StockFile, DamagedFilesGiveNothing) {
  const std::string whole = WriteStockFile({{{Stock::Cabinet}, Gradient(8, 8, QImage::Format_RGB32)}});
  constexpr size_t kEntry = 16;  // the first entry's words: kind, index, width, height, format, line, offset
  struct Case {
    const char* name;
    std::string file;
  };
  const auto changed = [&](size_t at, uint32_t value) {
    std::string file = whole;
    PutWord(file, at, value);
    return file;
  };
  const Case cases[] = {
      {"empty", ""},
      {"header only", whole.substr(0, 16)},
      {"pixels cut short", whole.substr(0, whole.size() - 1)},
      {"another magic", "XX" + whole.substr(2)},
      {"count past the table", changed(8, 0xFFFFFFFFu)},
      {"width zero", changed(kEntry + 8, 0)},
      {"height huge", changed(kEntry + 12, 0x7FFFFFFFu)},
      {"format unknown", changed(kEntry + 16, 99)},
      {"line shorter than the width", changed(kEntry + 20, 4)},
      {"offset past the end", changed(kEntry + 24, 0xFFFFFFF0u)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(FindInStockFile(Bytes(c.file), c.file.size(), {Stock::Cabinet}));
  }
  EXPECT_TRUE(FindInStockFile(Bytes(whole), whole.size(), {Stock::Cabinet}));
}

// The file this build wrote for the program holds every stock picture, each exactly as the code
// draws it now, and the hints of each language the build compiled, found by their words.
TEST(StockFile, TheBuildsFileHoldsEveryPictureAsDrawn) {
  QFile built(QStringLiteral(BRAINSPIN_TEST_STOCK_FILE));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << BRAINSPIN_TEST_STOCK_FILE;
  const QByteArray file = built.readAll();
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
  const auto holds = [&](StockKey key, const QImage& drawn) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(key.kind) << ", index " << key.index);
    const auto stored = FindInStockFile(bytes, static_cast<size_t>(file.size()), key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, drawn);
  };
  for (const StockKey& key : AllStockPictures()) holds(key, DrawStockPicture(key));
  const QStringList languages = QDir(QStringLiteral(BRAINSPIN_TEST_QM_DIR)).entryList({QStringLiteral("*.qm")});
  for (const QString& qm : languages) {
    SCOPED_TRACE(qm.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(BRAINSPIN_TEST_QM_DIR "/") + qm));
    QCoreApplication::installTranslator(&translator);
    EXPECT_NE(SpinHintKey().index, 0);
    holds(SpinHintKey(), DrawSpinHint());
    holds(BetHintKey(), DrawBetHint());
    QCoreApplication::removeTranslator(&translator);
  }
}

}  // namespace
}  // namespace brainspin

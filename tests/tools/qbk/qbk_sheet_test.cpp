// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-qbk sheet and the sheets build puts beside a bank.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "qbk_fixture.h"
#include "render/symbol_art.h"

namespace brainspin::testing {
namespace {

namespace fs = std::filesystem;

class SheetTest : public ::testing::Test {
 protected:
  // The test draws the game's own sheet to compare; the tool makes an application only when there
  // is none.
  static void SetUpTestSuite() {
    static int argc = 3;
    static char name[] = "qbk_test";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    application_ = new QGuiApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }
  static inline QGuiApplication* application_ = nullptr;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  TempDir temp_{"sheet"};
  fs::path dir_ = temp_.path();
};

// Seven pictures of three formats and several shapes: each fills its cell on white, its shape
// kept; the eighth cell is the game's own picture; build puts both sheets beside the bank.
TEST_F(SheetTest, SevenPicturesMakeBothSheets) {
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow, QColor(255, 128, 0)};
  std::vector<std::string> pictures;
  for (int k = 0; k < 7; ++k) {
    const QString hex = colours[k].name();
    if (k % 3 == 0) {
      // A wide SVG, drawn to the cell's width.
      const std::string path = Path("s" + std::to_string(k) + ".svg");
      std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                          << "<rect width=\"200\" height=\"100\" fill=\"" << hex.toStdString() << "\"/></svg>";
      pictures.push_back(path);
    } else {
      // A tall PNG or a large BMP.
      QImage image(k % 3 == 1 ? QSize(30, 60) : QSize(500, 500), QImage::Format_RGB32);
      image.fill(colours[k]);
      const std::string path = Path("s" + std::to_string(k) + (k % 3 == 1 ? ".png" : ".bmp"));
      ASSERT_TRUE(image.save(QString::fromStdString(path)));
      pictures.push_back(path);
    }
  }
  std::vector<std::string> args = {"sheet", "--symbols"};
  args.insert(args.end(), pictures.begin(), pictures.end());
  args.insert(args.end(), {"-o", Path("SET")});
  const QbkRun run = Qbk(args);
  ASSERT_EQ(run.status, 0) << run.err;

  const QImage own = BuildSymbolSheet(SymbolSet::Default, kSmallCell);
  for (const auto& [file, cell] : {std::pair{"symbols.bmp", kLargeCell}, std::pair{"symbols-small.bmp", kSmallCell}}) {
    SCOPED_TRACE(file);
    const QImage sheet(QString::fromStdString(Path(std::string("SET/") + file)));
    ASSERT_EQ(sheet.size(), QSize(3 * cell, 3 * cell));
    for (int k = 0; k < 7; ++k) {
      const int x = cell * (k % 3);
      const int y = cell * (k / 3);
      EXPECT_EQ(sheet.pixelColor(x + cell / 2, y + cell / 2), colours[k]) << k;
      if (k % 3 == 0) {  // wide: white above and below
        EXPECT_EQ(sheet.pixelColor(x + cell / 2, y + 1), QColor(Qt::white)) << k;
        EXPECT_EQ(sheet.pixelColor(x + 1, y + cell / 2), colours[k]) << k;
      } else if (k % 3 == 1) {  // tall: white at the sides
        EXPECT_EQ(sheet.pixelColor(x + 1, y + cell / 2), QColor(Qt::white)) << k;
      } else {
        EXPECT_EQ(sheet.pixelColor(x + 1, y + 1), colours[k]) << k;
      }
    }
    if (cell == kSmallCell) {
      const QRect any(2 * cell, 2 * cell, cell, cell);
      EXPECT_EQ(sheet.copy(any).convertToFormat(QImage::Format_RGB32),
                own.copy(any).convertToFormat(QImage::Format_RGB32));
    }
  }

  const QbkRun again = Qbk(args);
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("use --force"), std::string::npos);

  std::ofstream(Path("SET/set.txt")) << kSetText;
  std::ofstream(Path("SET/questions.csv")) << kCsvHeader << "1,Q,a,b,c,d\n";
  const QbkRun build = Qbk({"build", Path("SET"), "-o", Path("MYQUIZ1.QBK")});
  ASSERT_EQ(build.status, 0) << build.err;
  EXPECT_EQ(Bytes(Path("MYQUIZ1.BMP")), Bytes(Path("SET/symbols.bmp")));
  EXPECT_EQ(Bytes(Path("MYQUIZ1B.BMP")), Bytes(Path("SET/symbols-small.bmp")));
}

// What cannot make a sheet is told, and writes nothing.
TEST_F(SheetTest, RefusedPictures) {
  std::ofstream(Path("text.png")) << "not a picture";
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::black);
  ASSERT_TRUE(image.save(QString::fromStdString(Path("ok.png"))));
  const std::vector<std::string> six(6, Path("ok.png"));
  std::vector<std::string> args = {"sheet", "--symbols"};
  args.insert(args.end(), six.begin(), six.end());
  args.insert(args.end(), {"-o", Path("SET")});
  EXPECT_EQ(Qbk(args).status, 2);
  args.insert(args.begin() + 2, Path("text.png"));
  const QbkRun bad = Qbk(args);
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("text.png: not a PNG, SVG or BMP picture"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(Path("SET/symbols.bmp")));

  // A sheet of the wrong size in a set's folder stops the build with the game's own words.
  fs::create_directories(Path("SRC"));
  std::ofstream(Path("SRC/set.txt")) << kSetText;
  std::ofstream(Path("SRC/questions.csv")) << kCsvHeader << "1,Q,a,b,c,d\n";
  ASSERT_TRUE(image.save(QString::fromStdString(Path("SRC/symbols.bmp")), "BMP"));
  const QbkRun build = Qbk({"build", Path("SRC"), "-o", Path("SMALLER.QBK")});
  EXPECT_EQ(build.status, 1);
  EXPECT_NE(build.err.find("it needs three rows of three 64-pixel symbols"), std::string::npos) << build.err;
  EXPECT_FALSE(fs::exists(Path("SMALLER.BMP")));
}

}  // namespace
}  // namespace brainspin::testing

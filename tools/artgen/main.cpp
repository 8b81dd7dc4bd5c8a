// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-artgen sheets SET OUTDIR   writes OUTDIR/<STEM>.BMP (192 x 192) and <STEM>B.BMP (96 x 96)
// brainspin-artgen machine OUT.png [--slot-only] [--set SET]
//                                      renders the machine at rest, as the window shows it
// brainspin-artgen pictures OUTDIR     writes every built-in picture as PNG, for a close look
// brainspin-artgen icons OUTDIR        writes the program's icon as OUTDIR/NxN.png for the desktop
// brainspin-artgen stock OUT [QM...]   writes the stock pictures into one file for the program, with
//                                      the hints in the language of each translation QM as well
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "machine_preview.h"
#include "render/graphics.h"
#include "render/hint_pictures.h"
#include "render/machine_art.h"
#include "render/stock_file.h"
#include "render/stock_pictures.h"
#include "render/symbol_art.h"
#include "state/files/set_file_names.h"

namespace {

namespace names = brainspin::set_file_names;

using brainspin::SymbolSet;

int Usage() {
  std::fprintf(stderr,
               "usage: brainspin-artgen sheets default|GENERAL|EXPLORE|WONDERS OUTDIR\n"
               "       brainspin-artgen machine OUT.png [--slot-only] [--set default|GENERAL|EXPLORE|WONDERS]\n"
               "       brainspin-artgen pictures OUTDIR\n"
               "       brainspin-artgen icons OUTDIR\n"
               "       brainspin-artgen stock OUT [QM...]\n");
  return 2;
}

// The format is passed outright, so the path's ending does not decide how the image is encoded. A
// failure is reported here, and callers only have to turn false into an exit status.
bool Save(const QImage& image, const QString& path, const char* format) {
  if (image.save(path, format)) return true;
  std::fprintf(stderr, "brainspin-artgen: cannot write %s\n", qPrintable(path));
  return false;
}

int WriteSheets(const std::string& setName, const QString& outDir) {
  const auto set = brainspin::SymbolSetNamed(setName);
  if (!set) {
    std::fprintf(stderr, "brainspin-artgen: unknown set \"%s\"\n", setName.c_str());
    return Usage();
  }
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "brainspin-artgen: cannot create %s\n", qPrintable(outDir));
    return 1;
  }
  const std::string stem = brainspin::SheetStem(*set);
  const auto path = [&outDir, &stem](const char* suffix) {
    return outDir + "/" + QString::fromStdString(names::Named(stem, suffix));
  };
  // RGB32 images are written as 24-bit Windows bitmaps.
  const bool ok = Save(brainspin::BuildSymbolSheet(*set, brainspin::kLargeCell), path(names::kSheet), "BMP") &&
                  Save(brainspin::BuildSymbolSheet(*set, brainspin::kSmallCell), path(names::kSmallSheet), "BMP");
  return ok ? 0 : 1;
}

// Options are read left to right before anything is drawn, so a bad one ends the run with no file
// written. When --set is repeated, the last one counts.
int WriteMachine(const QString& out, const std::vector<std::string>& options) {
  brainspin::PreviewOptions preview;
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i] == "--slot-only") {
      preview.mode = brainspin::GameMode::SlotOnly;
    } else if (options[i] == "--set" && i + 1 < options.size()) {
      // The ++i takes the set's name along with the option. A --set at the very end has no name to
      // take, fails the test above and falls through to the usage text.
      preview.set = brainspin::SymbolSetNamed(options[++i]);
      if (!preview.set) return Usage();
    } else {
      return Usage();
    }
  }
  return Save(brainspin::RenderMachinePreview(preview), out, "PNG") ? 0 : 1;
}

// Every save is chained through ok: after the first failure the later pictures are no longer
// written, those already saved stay, and the exit status is 1.
int WritePictures(const QString& outDir) {
  if (!QDir().mkpath(outDir)) return 1;
  brainspin::Graphics graphics;
  bool ok = Save(graphics.Cabinet().image(), outDir + "/cabinet.png", "PNG") &&
            Save(graphics.Lever().image(), outDir + "/lever.png", "PNG") &&
            Save(graphics.TitlePicture().image(), outDir + "/title.png", "PNG") &&
            Save(brainspin::DrawProgramIcon(64), outDir + "/icon.png", "PNG");
  for (int k = 0; k < 3; ++k) ok = ok && Save(graphics.Lamp(k).image(), outDir + QString("/lamp%1.png").arg(k), "PNG");
  for (int k = 0; k < brainspin::kDigitColorCount; ++k) {
    ok = ok && Save(graphics.DigitStrip(k).image(), outDir + QString("/digits%1.png").arg(k), "PNG");
  }
  for (const SymbolSet set : brainspin::kAllSymbolSets) {
    const QString stem = QString::fromLatin1(brainspin::SheetStem(set));
    ok = ok && Save(brainspin::BuildSymbolSheet(set, brainspin::kLargeCell), outDir + "/" + stem + ".png", "PNG") &&
         Save(brainspin::BuildSymbolSheet(set, brainspin::kSmallCell), outDir + "/" + stem + "B.png", "PNG");
    // Four times larger, pixel for pixel, to judge the small icons.
    const QImage small = brainspin::BuildSymbolSheet(set, brainspin::kSmallCell);
    // With no transform mode given, scaled() repeats pixels instead of smoothing them, so a 96 x
    // 96 sheet becomes 384 x 384 with hard edges.
    ok = ok && Save(small.scaled(small.size() * 4), outDir + "/" + stem + "B-zoom.png", "PNG");
  }
  return ok ? 0 : 1;
}

// The hicolor icon theme's sizes the game ships its icon in.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

int WriteIcons(const QString& outDir) {
  if (!QDir().mkpath(outDir)) return 1;
  bool ok = true;
  for (const int size : kIconSizes) {
    // Both %1 markers are filled by the one arg() call, so size 16 gives 16x16.png. Each size is
    // drawn afresh, not scaled from a larger icon.
    ok = ok && Save(brainspin::DrawProgramIcon(size), outDir + QString("/%1x%1.png").arg(size), "PNG");
  }
  return ok ? 0 : 1;
}

int WriteStock(const QString& out, const std::vector<std::string>& translations) {
  std::vector<std::pair<brainspin::StockKey, QImage>> pictures;
  for (const brainspin::StockKey& key : brainspin::AllStockPictures()) {
    pictures.emplace_back(key, brainspin::DrawStockPicture(key));
  }
  // Each language's hints, under the keys their words give; a language that keeps a hint's English
  // words (or shares another's) has it already.
  for (const std::string& qm : translations) {
    QTranslator translator;
    if (!translator.load(QString::fromStdString(qm))) {
      std::fprintf(stderr, "brainspin-artgen: cannot read the translation %s\n", qm.c_str());
      return 1;
    }
    QCoreApplication::installTranslator(&translator);
    for (const auto& hint : {std::pair{brainspin::SpinHintKey(), &brainspin::DrawSpinHint},
                             std::pair{brainspin::BetHintKey(), &brainspin::DrawBetHint}}) {
      const brainspin::StockKey& key = hint.first;
      const bool held = std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.first == key; });
      if (!held) pictures.emplace_back(key, hint.second());
    }
    QCoreApplication::removeTranslator(&translator);
  }
  const std::string bytes = brainspin::WriteStockFile(pictures);
  QFile file(out);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.flush()) {
    std::fprintf(stderr, "brainspin-artgen: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "sheets") return WriteSheets(args[1], QString::fromStdString(args[2]));
  if (args.size() >= 2 && args[0] == "machine") {
    return WriteMachine(QString::fromStdString(args[1]), std::vector<std::string>(args.begin() + 2, args.end()));
  }
  if (args.size() == 2 && args[0] == "pictures") return WritePictures(QString::fromStdString(args[1]));
  if (args.size() == 2 && args[0] == "icons") return WriteIcons(QString::fromStdString(args[1]));
  if (args.size() >= 2 && args[0] == "stock") {
    return WriteStock(QString::fromStdString(args[1]), std::vector<std::string>(args.begin() + 2, args.end()));
  }
  return Usage();
}

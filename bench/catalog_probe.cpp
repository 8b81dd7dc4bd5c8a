// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long Help > Catalog takes to open over many game sets against over the bundled ones: the
// window made, laid out, shown and painted once, over the game directory of this build and over a
// directory of 200 copies of its banks. Prints the medians and their ratio; the goal is <= 2.
//   catalog_probe GAME_DIR [RUNS]      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/dialogs/modal_windows.h"
#include "state/files/game_directory.h"
#include "trivia/game_set_catalog.h"
#include "trivia/game_sets.h"

namespace {

double OpenOnce(const brainspin::GameDirectory& directory) {
  QElapsedTimer timer;
  timer.start();
  // As Help > Catalog opens it: over the sets File > New Game found.
  brainspin::GameState found;
  brainspin::FindGameSets(found, directory);
  brainspin::CatalogWindow window(nullptr, directory, found.gameSetList);
  window.show();
  window.repaint();
  QCoreApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double ListOnce(const brainspin::GameDirectory& directory) {
  QElapsedTimer timer;
  timer.start();
  const auto sets = brainspin::ListGameSets(directory);
  return sets.empty() ? 0 : static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

template <typename Measure>
double Median(const brainspin::GameDirectory& directory, int runs, Measure measure) {
  std::vector<double> times;
  measure(directory);  // the first opening loads what every later one shares
  for (int i = 0; i < runs; ++i) times.push_back(measure(directory));
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: catalog_probe GAME_DIR [RUNS]\n");
    return 2;
  }
  const QString gameDir = QString::fromLocal8Bit(argv[1]);
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  const QStringList banks = QDir(gameDir).entryList({QStringLiteral("*.QBK")}, QDir::Files);
  if (banks.isEmpty()) {
    std::fprintf(stderr, "catalog_probe: no banks in %s\n", argv[1]);
    return 1;
  }
  QTemporaryDir many;
  for (int i = 0; i < 200; ++i) {
    const QString name = QStringLiteral("SET%1.QBK").arg(i, 4, 10, QLatin1Char('0'));
    QFile::copy(gameDir + QLatin1Char('/') + banks[i % banks.size()], many.filePath(name));
  }
  const brainspin::GameDirectory bundledDir(gameDir.toStdString());
  const brainspin::GameDirectory manyDir(many.path().toStdString());
  const double bundled = Median(bundledDir, runs, OpenOnce);
  const double large = Median(manyDir, runs, OpenOnce);
  std::printf(
      "Catalog over the %lld bundled banks: %.2f ms (reading them %.2f ms); over 200 banks: %.2f ms "
      "(reading them %.2f ms)\n",
      static_cast<long long>(banks.size()), bundled, Median(bundledDir, runs, ListOnce), large,
      Median(manyDir, runs, ListOnce));
  std::printf("ratio %.2f (goal <= 2): %s\n", large / bundled, large / bundled <= 2 ? "PASS" : "MISS");
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "platform/surface.h"

// Files of a test game directory: the bundled sets copied from the build, and small files written
// byte for byte.
namespace brainspin::testing {

inline void WriteGameFile(const QTemporaryDir& dir, const QString& name, const std::string& bytes) {
  std::ofstream out(dir.filePath(name).toStdString(), std::ios::binary);
  out << bytes;
}

inline std::string ReadGameFile(const QTemporaryDir& dir, const QString& name) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The bundled banks, their symbol sheets and every sound of the build's game directory.
inline void CopyBundledFiles(const QTemporaryDir& dir) {
  const QDir source(QStringLiteral(BRAINSPIN_TEST_GAME_DIR));
  const QStringList patterns{QStringLiteral("*.qbk"), QStringLiteral("*.bmp"), QStringLiteral("*.wav")};
  for (const QString& name : source.entryList(patterns, QDir::Files)) {
    QFile::copy(source.filePath(name), dir.filePath(name));
  }
}

// A set of our own: its bank written byte for byte, with a copy of a bundled symbol sheet.
inline void WriteGameSet(const QTemporaryDir& dir, const QString& stem, const std::string& bank) {
  WriteGameFile(dir, stem + QStringLiteral(".QBK"), bank);
  QFile::copy(QStringLiteral(BRAINSPIN_TEST_GAME_DIR "/GENERAL.BMP"), dir.filePath(stem + QStringLiteral(".BMP")));
}

// The pixels of `area` of a surface, as a picture of their own.
inline QImage Area(const Surface& surface, const QRect& area) { return surface.image().copy(area); }

inline int CountPixels(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

}  // namespace brainspin::testing

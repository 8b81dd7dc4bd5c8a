// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// count_colours PICTURE.png RRGGBB...: prints how many pixels of the picture have one of the
// colours given, so a test can tell that pictures of its own reached the screen.
#include <QColor>
#include <QImage>
#include <QSet>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: count_colours PICTURE.png RRGGBB...\n");
    return 2;
  }
  const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "count_colours: cannot read %s\n", argv[1]);
    return 1;
  }
  QSet<QRgb> wanted;
  for (int i = 2; i < argc; ++i) wanted.insert(QColor(QStringLiteral("#") + QString::fromLatin1(argv[i])).rgb());
  long count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) count += wanted.contains(line[x] | 0xFF000000U) ? 1 : 0;
  }
  std::printf("%ld\n", count);
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>

namespace brainspin {

// A font of the game: its one face, bold unless told otherwise, at a point size taken at 96 dpi.
struct FontSpec {
  double points = 8.25;
  bool bold = true;
  bool italic = false;
};

// A picture the game draws on and copies from: an RGB32 image with the few operations the game
// uses. Copies are plain and opaque, clipped to both surfaces.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, QRgb fill = 0xFFFFFFFF);
  // Takes a loaded picture, converted once to the surface's format.
  explicit Surface(const QImage& picture);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  bool isNull() const { return image_.isNull(); }
  const QImage& image() const { return image_; }
  QImage& image() { return image_; }
  QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }

  // A new size; the content is lost and the surface filled.
  void Resize(int width, int height, QRgb fill);
  void Fill(QRgb color);
  void FillRect(int x, int y, int w, int h, QRgb color);

  // BitBlt with SRCCOPY: w x h pixels from (sx, sy) of `source` to (x, y).
  void Blt(int x, int y, int w, int h, const Surface& source, int sx, int sy);
  // StretchBlt with SRCCOPY: the source rectangle scaled to the destination rectangle.
  void StretchBlt(int x, int y, int w, int h, const Surface& source, int sx, int sy, int sw, int sh);
  // A straight line of the given pen width, with square ends.
  void Line(int x1, int y1, int x2, int y2, QRgb color, int penWidth);
  // Glyphs only, the background behind them untouched; (x, y) is the top-left of the text's cell.
  void Text(int x, int y, const QString& text, const FontSpec& font, QRgb color);

  // From now on the surface notes where it is drawn on, so that exactly that can be shown: the
  // window's screen does this, the hidden pictures need not.
  void TrackChanges() { tracking_ = true; }
  // Where the surface was drawn on since the last call (nothing unless tracking), and forgets it.
  QRegion TakeChanges();

 private:
  void Changed(const QRect& area) {
    if (tracking_) changes_ |= area & image_.rect();
  }

  QImage image_;
  bool tracking_ = false;
  QRegion changes_;
};

}  // namespace brainspin

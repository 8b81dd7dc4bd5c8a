// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/game_font.h"

namespace brainspin {

Surface::Surface(int width, int height, QRgb fill) : image_(width, height, QImage::Format_RGB32) { image_.fill(fill); }

Surface::Surface(const QImage& picture) : image_(picture.convertToFormat(QImage::Format_RGB32)) {}

void Surface::Resize(int width, int height, QRgb fill) {
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(fill);
  Changed(image_.rect());
}

void Surface::Fill(QRgb color) {
  image_.fill(color);
  Changed(image_.rect());
}

QRegion Surface::TakeChanges() {
  QRegion taken;
  taken.swap(changes_);
  return taken;
}

void Surface::FillRect(int x, int y, int w, int h, QRgb color) {
  const QRect area = QRect(x, y, w, h).intersected(image_.rect());
  for (int row = area.top(); row <= area.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(line + area.left(), line + area.left() + area.width(), color);
  }
  Changed(area);
}

void Surface::Blt(int x, int y, int w, int h, const Surface& source, int sx, int sy) {
  // Clip against the source, then against this surface, moving both corners together.
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min({w, source.width() - sx, width() - x});
  h = std::min({h, source.height() - sy, height() - y});
  if (w <= 0 || h <= 0) return;
  const auto bytes = static_cast<size_t>(w) * sizeof(QRgb);
  const bool sameImage = &source == this;
  for (int row = 0; row < h; ++row) {
    // Copying within one surface downwards must walk from the bottom so no row is read after
    // being overwritten.
    const int r = (sameImage && y > sy) ? h - 1 - row : row;
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy + r)) + sx;
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y + r)) + x;
    std::memmove(to, from, bytes);
  }
  Changed(QRect(x, y, w, h));
}

void Surface::StretchBlt(int x, int y, int w, int h, const Surface& source, int sx, int sy, int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Nearest-pixel sampling, as the classic scaled copy does: crisp, no blending.
  for (int row = 0; row < h; ++row) {
    const int ty = y + row;
    const int fy = sy + row * sh / h;
    if (ty < 0 || ty >= height() || fy < 0 || fy >= source.height()) continue;
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(fy));
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(ty));
    for (int col = 0; col < w; ++col) {
      const int tx = x + col;
      const int fx = sx + col * sw / w;
      if (tx < 0 || tx >= width() || fx < 0 || fx >= source.width()) continue;
      to[tx] = from[fx];
    }
  }
  Changed(QRect(x, y, w, h));
}

void Surface::Line(int x1, int y1, int x2, int y2, QRgb color, int penWidth) {
  const int width = std::max(1, penWidth);
  // A level or upright line is the rectangle the paint engine would fill for it, filled directly
  // (the pay line, drawn every frame of a spin): a pen of width w reaches w / 2 pixels before the
  // line's centre and (w - 1) / 2 after it, square ends as far past each end point.
  if (y1 == y2 || x1 == x2) {
    const int left = std::min(x1, x2) - width / 2;
    const int right = std::max(x1, x2) + (width - 1) / 2;
    const int top = std::min(y1, y2) - width / 2;
    const int bottom = std::max(y1, y2) + (width - 1) / 2;
    FillRect(left, top, right - left + 1, bottom - top + 1, color);
    return;
  }
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(color)};
  pen.setWidth(width);
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  painter.drawLine(x1, y1, x2, y2);
  Changed(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
              .adjusted(-width, -width, width, width));
}

void Surface::Text(int x, int y, const QString& text, const FontSpec& font, QRgb color) {
  if (text.isEmpty()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont& qfont = GameFont(font);
  painter.setFont(qfont);
  painter.setPen(QColor::fromRgb(color));
  const QFontMetricsF& metrics = GameFontMetrics(font);
  painter.drawText(QPointF(x, y + metrics.ascent()), text);
  // Glyphs may reach a little past their advance (bold and italic faces overhang).
  const qreal reach = metrics.height() / 2;
  Changed(QRectF(x, y, metrics.horizontalAdvance(text), metrics.height())
              .adjusted(-reach, -reach, reach, reach)
              .toAlignedRect());
}

}  // namespace brainspin

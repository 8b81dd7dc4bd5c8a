#include "app/program_icon.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/game_font.h"
#include "platform/palette.h"

namespace brainspin {

// Drawn on a 64-unit grid and scaled to the size asked for.
QImage DrawProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 64.0, size / 64.0);

  const QColor black(PaletteColor(0));
  p.setPen(QPen(black, 2));
  // Cabinet with a rounded top and a lever on the right.
  p.setBrush(QColor(PaletteColor(4)));
  p.drawRoundedRect(QRectF(3, 10, 48, 50), 8, 8);
  p.setBrush(QColor(PaletteColor(14)));
  p.drawRoundedRect(QRectF(8, 4, 38, 10), 4, 4);
  p.setPen(QPen(QColor(PaletteColor(7)), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(55, 40), QPointF(55, 16));
  p.setPen(QPen(black, 1.5));
  p.setBrush(QColor(PaletteColor(12)));
  p.drawEllipse(QPointF(55, 13), 5, 5);
  p.setBrush(QColor(PaletteColor(7)));
  p.drawRect(QRectF(51, 38, 6, 8));

  // Three reel windows.
  QFont font = GameFont(FontSpec{12, true, false});
  font.setPixelSize(13);
  p.setFont(font);
  for (int r = 0; r < 3; ++r) {
    const QRectF reel(8 + 13.5 * r, 22, 11.5, 20);
    p.setPen(QPen(black, 1.5));
    p.setBrush(QColor(PaletteColor(15)));
    p.drawRect(reel);
    p.setPen(QColor(PaletteColor(r == 1 ? 9 : 12)));
    p.drawText(reel, Qt::AlignCenter, QStringLiteral("?"));
  }
  // The pay line and the coin tray.
  p.setPen(QPen(QColor(PaletteColor(14)), 1.5));
  p.drawLine(QPointF(6, 32), QPointF(48, 32));
  p.setPen(QPen(black, 1.5));
  p.setBrush(QColor(PaletteColor(8)));
  p.drawRoundedRect(QRectF(12, 48, 30, 7), 2, 2);
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
  return icon;
}

}  // namespace brainspin

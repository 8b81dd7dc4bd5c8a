// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/app_pictures.h"

#include <QPixmap>

#include "render/stock_pictures.h"

namespace brainspin {

// Gives the window its pictures as Qt images, with lamp 0 for an index outside 0 to 2, and builds
// the icon from one stock picture a size.
QImage LampPicture(const Graphics& graphics, int index) {
  return graphics.Lamp(index < 0 || index > 2 ? 0 : index).image();
}

QImage TitlePicture(const Graphics& graphics) { return graphics.TitlePicture().image(); }

QIcon ProgramIcon() {
  QIcon icon;
  // QPixmap needs the application object, so that must exist before this is called.
  for (const int size : kWindowIconSizes) icon.addPixmap(QPixmap::fromImage(StockPicture({Stock::Icon, size})));
  return icon;
}

}  // namespace brainspin

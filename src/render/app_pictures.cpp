#include "render/app_pictures.h"

#include <QPixmap>

#include "render/machine_art.h"

namespace brainspin {

QImage LampPicture(const Graphics& graphics, int index) {
  return graphics.Lamp(index < 0 || index > 2 ? 0 : index).image();
}

QImage TitlePicture(const Graphics& graphics) { return graphics.TitlePicture().image(); }

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
  return icon;
}

}  // namespace brainspin

#include "render/screen_spin_canvas.h"

namespace brainspin {

void ScreenSpinCanvas::Copy(SpinPicture picture, int sourceY, int w, int h, int x, int y) {
  const Surface* source = nullptr;
  switch (picture) {
    case SpinPicture::Lever:
      source = &graphics_.Handle(0);
      break;
    case SpinPicture::LeverBlank:
      source = &graphics_.Handle(1);
      break;
    case SpinPicture::SlotWheel:
      source = &graphics_.SlotWheel();
      break;
    case SpinPicture::ThirdWheel:
      source = &graphics_.ThirdWheel();
      break;
  }
  if (source != nullptr) screen_.Blt(x, y, w, h, *source, 0, sourceY);
}

void ScreenSpinCanvas::Present() {
  if (present_) present_();
}

}  // namespace brainspin

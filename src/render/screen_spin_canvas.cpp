// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/screen_spin_canvas.h"

namespace brainspin {

void ScreenSpinCanvas::Copy(SpinPicture picture, int sourceY, int w, int h, int x, int y) {
  const Surface* source = nullptr;
  switch (picture) {
    case SpinPicture::Lever:
      source = &graphics_.Lever();
      break;
    case SpinPicture::LeverBlank:
      source = &graphics_.LeverBlank();
      break;
    case SpinPicture::SlotWheel:
      source = &graphics_.SlotWheel();
      break;
    case SpinPicture::ThirdWheel:
      source = &graphics_.ThirdWheel();
      break;
  }
  if (source == nullptr) return;
  screen_.Blt(x, y, w, h, *source, 0, sourceY);
}

void ScreenSpinCanvas::DrawPayline() { paylinePending_ = true; }

void ScreenSpinCanvas::Present() {
  if (paylinePending_) {
    // A frame asks for the line after each reel; drawn once over all of them, it leaves the same
    // pixels.
    renderer_.DrawPayline();
    paylinePending_ = false;
  }
  if (present_) present_();
}

}  // namespace brainspin

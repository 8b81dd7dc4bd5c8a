// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "engine/spin_canvas.h"
#include "platform/surface.h"
#include "render/graphics.h"
#include "render/machine_renderer.h"

namespace brainspin {

// The spin animation's view of the screen: copies from the lever and strip pictures, the pay
// line in the renderer's pen width, and a present that shows what was drawn at once.
class ScreenSpinCanvas final : public SpinCanvas {
 public:
  ScreenSpinCanvas(Surface& screen, Graphics& graphics, MachineRenderer& renderer, std::function<void()> present)
      : screen_(screen), graphics_(graphics), renderer_(renderer), present_(std::move(present)) {}

  void Copy(SpinPicture picture, int sourceY, int w, int h, int x, int y) override;
  void DrawPayline() override;
  void Present() override;

 private:
  Surface& screen_;
  Graphics& graphics_;
  MachineRenderer& renderer_;
  std::function<void()> present_;
  // The pay line is drawn over the frame's reels as the frame is shown.
  bool paylinePending_ = false;
};

}  // namespace brainspin

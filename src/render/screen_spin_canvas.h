#pragma once

#include <QRect>
#include <functional>

#include "engine/spin_canvas.h"
#include "platform/surface.h"
#include "render/graphics.h"
#include "render/machine_renderer.h"

namespace brainspin {

// The spin animation's view of the screen: copies from the lever and strip pictures, the pay
// line in the renderer's pen width, and a present that shows the screen at once.
class ScreenSpinCanvas final : public SpinCanvas {
 public:
  ScreenSpinCanvas(Surface& screen, Graphics& graphics, MachineRenderer& renderer,
                   std::function<void(const QRect&)> present)
      : screen_(screen), graphics_(graphics), renderer_(renderer), present_(std::move(present)) {}

  void Copy(SpinPicture picture, int sourceY, int w, int h, int x, int y) override;
  void DrawPayline() override;
  void Present() override;

 private:
  Surface& screen_;
  Graphics& graphics_;
  MachineRenderer& renderer_;
  std::function<void(const QRect&)> present_;
  // What was drawn since the last Present: only that part of the window is shown again.
  QRect dirty_;
};

}  // namespace brainspin

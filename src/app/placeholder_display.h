#pragma once

#include <functional>

#include "platform/surface.h"
#include "state/ports.h"

namespace brainspin {

// PLACEHOLDER until the machine drawing arrives: the whole machine is a plain 808080 screen and
// the counters, pay values and captions draw nothing. The real renderer takes the same Surface&
// and repaint request and replaces this class.
class PlaceholderDisplay final : public DisplayPort {
 public:
  PlaceholderDisplay(Surface& screen, std::function<void()> repaint) : screen_(screen), repaint_(std::move(repaint)) {}

  void DrawCounters() override {}
  void DrawPayValues(int16_t, int16_t, float) override {}
  void RefreshSpinsCaption() override {}
  void DrawCollection() override {}
  void DrawMachine() override;
  void ClearAndDrawMachine() override;
  void RepaintMachine() override { repaint_(); }

  int machineDraws() const { return machineDraws_; }

 private:
  Surface& screen_;
  std::function<void()> repaint_;
  int machineDraws_ = 0;
};

}  // namespace brainspin

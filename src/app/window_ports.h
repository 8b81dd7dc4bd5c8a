#pragma once

#include "app/main_window.h"
#include "persist/saved_game_ports.h"
#include "render/graphics.h"
#include "state/ports.h"
#include "trivia/lamp_flash.h"

namespace brainspin {

// The lamp Image1 on the main window, for the lamp flash.
class WindowLamp final : public LampPort {
 public:
  WindowLamp(BrainSpn& window, const Graphics& graphics) : window_(window), graphics_(graphics) {}
  void ShowLamp(int16_t picture) override;

 private:
  BrainSpn& window_;
  const Graphics& graphics_;
};

// A saved game restores its settings through the window's own menu handlers, so the check marks,
// the reels and the picture follow at once.
class WindowSaveHandlers final : public SavedGameHandlers {
 public:
  WindowSaveHandlers(BrainSpn& window, DisplayPort& display) : window_(window), display_(display) {}
  void SelectBetAmount(int16_t index) override { window_.SelectBetAmount(index); }
  void SetGameMode(int16_t index) override { window_.SetGameMode(index); }
  void SetDifficulty(int16_t index) override { window_.SetDifficulty(index); }
  void SelectDigitColor(int16_t index) override { window_.SelectDigitColor(index); }
  void SelectSpinSpeed(int16_t index) override { window_.SelectSpinSpeed(index); }
  void RedrawMachine() override { window_.RepaintMachine(); }

 private:
  BrainSpn& window_;
  DisplayPort& display_;
};

}  // namespace brainspin

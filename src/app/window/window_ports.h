// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "app/window/main_window.h"
#include "persist/saved_game_ports.h"
#include "render/graphics.h"
#include "state/model/ports.h"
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

// The drawing requests of the rules, each followed by showing what it drew at once: a counter, pay
// value or caption is on screen before the rules next hold the thread (a sound played to its end).
class ShownDisplay final : public DisplayPort {
 public:
  ShownDisplay(DisplayPort& drawing, std::function<void()> show) : drawing_(drawing), show_(std::move(show)) {}
  void DrawCounters() override { Then(&DisplayPort::DrawCounters); }
  void DrawPayValues(int16_t firstRow, int16_t lastRow, float wager) override {
    drawing_.DrawPayValues(firstRow, lastRow, wager);
    show_();
  }
  void RefreshSpinsCaption() override { Then(&DisplayPort::RefreshSpinsCaption); }
  void DrawCollection() override { Then(&DisplayPort::DrawCollection); }
  void DrawMachine() override { Then(&DisplayPort::DrawMachine); }
  void ClearAndDrawMachine() override { Then(&DisplayPort::ClearAndDrawMachine); }
  void RepaintMachine() override { Then(&DisplayPort::RepaintMachine); }

 private:
  void Then(void (DisplayPort::*draw)()) {
    (drawing_.*draw)();
    show_();
  }
  DisplayPort& drawing_;
  std::function<void()> show_;
};

// A saved game restores its settings through the window's own menu handlers, so the check marks,
// the reels and the picture follow at once.
class WindowSaveHandlers final : public SavedGameHandlers {
 public:
  WindowSaveHandlers(BrainSpn& window, std::function<void()> loaded) : window_(window), loaded_(std::move(loaded)) {}
  void SelectBetAmount(int16_t index) override { window_.SelectBetAmount(index); }
  void SetGameMode(int16_t index) override { window_.SetGameMode(index); }
  void SetDifficulty(int16_t index) override { window_.SetDifficulty(index); }
  void SelectDigitColor(int16_t index) override { window_.SelectDigitColor(index); }
  void SelectSpinSpeed(int16_t index) override { window_.SelectSpinSpeed(index); }
  void RedrawMachine() override { window_.RepaintMachine(); }
  void GameLoaded() override {
    if (loaded_) loaded_();
  }

 private:
  BrainSpn& window_;
  std::function<void()> loaded_;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/surface.h"
#include "render/graphics.h"
#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// A word drawn on the machine as the player reads it, where it stands and the room it has there (in
// pixels, from x to what follows it on the machine), for the test that every language fits.
struct MachineCaption {
  QString text;
  int x = 0;
  int y = 0;
  FontSpec font;
  int room = 0;
};
// The captions of the cabinet and the spins caption at its widest.
std::vector<MachineCaption> MachineCaptions();

// Draws the machine onto the window's screen surface from the game state: the full repaint
// (DrawMachine), the counters, the pay-table values, the spins caption and the collection. It
// keeps the one piece of drawing state the window has, the pen width, which is 1 until the first
// DrawCollection and 3 from then on.
class MachineRenderer final : public DisplayPort {
 public:
  MachineRenderer(GameState& state, Surface& screen, Graphics& graphics, std::function<void()> requestRepaint);

  void DrawCounters() override;
  void DrawPayValues(int16_t firstRow, int16_t lastRow, float wager) override;
  void RefreshSpinsCaption() override;
  void DrawCollection() override;
  void DrawMachine() override;
  // The window's background colour and the cabinet, then DrawMachine.
  void ClearAndDrawMachine() override;
  // Redraws the whole window (as ClearAndDrawMachine), then asks the window to show it.
  void RepaintMachine() override;

  // Options > Digit Colors: the strip and the caption colour, then the whole machine again. An
  // index outside the menu changes nothing.
  void SelectDigitColor(int16_t index);

  void DrawPayline();
  void DrawPayTable();
  // Three passes: a grey drop shadow 4 px down and right, the edge colour at 2, the face at 1.
  void ShadowText(int x, int y, int edgeColor, int faceColor, const QString& text, const FontSpec& font);
  void ClearToBackground();

  int penWidth() const { return penWidth_; }

 private:
  void DrawSpinsCaption();

  GameState& state_;
  Surface& screen_;
  Graphics& graphics_;
  std::function<void()> requestRepaint_;
  int penWidth_ = 1;
};

// "Spins: " and the count grouped by threes with commas.
QString SpinsCaption(int32_t spinCount);

}  // namespace brainspin

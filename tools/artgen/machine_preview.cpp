// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine_preview.h"

#include <QPainter>

#include "render/graphics.h"
#include "render/machine_renderer.h"
#include "render/reel_strips.h"
#include "state/model/game_state.h"
#include "state/model/machine_layout.h"
#include "state/rules/machine_rules.h"

namespace brainspin {

// Draws the machine at rest into an image, from a state filled in here with sample figures instead
// of one reached by playing.
QImage RenderMachinePreview(const PreviewOptions& options) {
  Graphics graphics;
  GameState state;
  state.gameMode = options.mode;
  state.credits = 500;
  state.bonusPool = 100;
  state.wager = 2;
  state.spinCount = 1234;
  if (options.collectedSome) state.collected = {0, 1, 0, 1, 0, 0, 0};
  // Sets the reels side by side, 95 pixels apart, at x 55, 150 and 245. The offsets 198, 264 and
  // 330 are stops 3, 4 and 5 at 66 pixels a stop.
  for (int r = 0; r < kReelCount; ++r) {
    state.reelFrames[kRestFrame][static_cast<size_t>(r)] = {static_cast<int16_t>(55 + 95 * r), 83,
                                                            static_cast<int16_t>(66 * (r + 3))};
  }
  // A given symbol set has to replace the sheets before the strips are painted from them; without
  // one, the sheets Graphics already has are used.
  if (options.set) {
    graphics.UseSheets(Surface(BuildSymbolSheet(*options.set, kLargeCell)),
                       Surface(BuildSymbolSheet(*options.set, kSmallCell)));
  }
  // Install the mode's tables and paint the strips from the sheets now in Graphics.
  InstallModeTables(state, options.mode);
  PaintReelStrip(graphics.SlotWheel(), graphics.LargeSymbols(), state.reelStrip);
  PaintReelStrip(graphics.ThirdWheel(), graphics.LargeSymbols(), state.categoryStrip);

  Surface screen(layout::kScreenWidth, layout::kScreenHeight, layout::kWindowBackground);
  MachineRenderer renderer(state, screen, graphics, {});
  renderer.ClearAndDrawMachine();
  QImage shown = screen.image();
  QPainter p(&shown);
  // The lamp and the title are painted last, over the finished machine.
  p.drawImage(32, 4, graphics.Lamp(0).image());
  p.drawImage(360, 396, graphics.TitlePicture().image());
  return shown;
}

}  // namespace brainspin

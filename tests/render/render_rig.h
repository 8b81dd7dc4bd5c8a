// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A screen, the pictures and the renderer over a game state, as the window wires them.
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "platform/surface.h"
#include "render/graphics.h"
#include "render/led_digits.h"
#include "render/machine_renderer.h"
#include "render/reel_strips.h"
#include "state/model/game_state.h"
#include "support/recorder.h"

namespace brainspin::testing {

struct RenderRig {
  explicit RenderRig(GameMode mode = GameMode::SlotOnly) {
    state.gameMode = mode;
    state.credits = 500;
    state.bonusPool = 100;
    for (int r = 0; r < kReelCount; ++r) {
      state.reelFrames[kRestFrame][static_cast<size_t>(r)] = {static_cast<int16_t>(55 + 95 * r), 83,
                                                              static_cast<int16_t>(66 * (r + 3))};
    }
    reels.LoadReels();
  }

  QRgb Bright() const { return kDigitColorChoices[static_cast<size_t>(state.digitColor)].bright; }
  QRgb Dark() const { return kDigitColorChoices[static_cast<size_t>(state.digitColor)].dark; }

  GameState state;
  Graphics graphics;
  Surface screen{564, 527, 0xFF808080};
  Recorder recorder;
  int repaints = 0;
  MachineRenderer renderer{state, screen, graphics, [this] { ++repaints; }};
  ReelLoader reels{state, graphics, &recorder};
};

// A sheet whose every pixel says where it came from: symbol s's cell has red 20 + 25 s, green
// and blue the pixel's row and column inside the cell (times 3 for 64-px cells, 6 for 32).
inline QImage MarkedSheet(int cellSize) {
  QImage sheet(cellSize * 3, cellSize * 3, QImage::Format_RGB32);
  const int scale = 192 / cellSize;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      const int symbol = (y / cellSize) * 3 + x / cellSize;
      sheet.setPixel(x, y, qRgb(20 + 25 * symbol, (y % cellSize) * scale, (x % cellSize) * scale));
    }
  }
  return sheet;
}

inline QRgb MarkedPixel(int symbol, int row, int column, int cellSize = 64) {
  const int scale = 192 / cellSize;
  return qRgb(20 + 25 * symbol, row * scale, column * scale);
}

// Writes the marked sheets into `dir` as a game set's bitmaps and points the state at them.
inline void InstallMarkedSet(GameState& state, const QTemporaryDir& dir, bool withSmallSheet) {
  const std::string large = (dir.path() + "/TESTSET.BMP").toStdString();
  MarkedSheet(64).save(QString::fromStdString(large), "BMP");
  state.setBitmapPath = large;
  state.setBitmapPath2.clear();
  if (withSmallSheet) {
    const std::string small = (dir.path() + "/TESTSETB.BMP").toStdString();
    MarkedSheet(32).save(QString::fromStdString(small), "BMP");
    state.setBitmapPath2 = small;
  }
}

}  // namespace brainspin::testing

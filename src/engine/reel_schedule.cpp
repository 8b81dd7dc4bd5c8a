// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reel_schedule.h"

#include <array>

#include "state/model/machine_layout.h"
#include "state/rules/random_pick.h"

namespace brainspin {
namespace {

constexpr int kRandomFrames[kReelCount] = {37, 49, 61};  // frames 0 to 36 + 12 r
constexpr int kMostRandomFrames = 61;
constexpr int kSlowingFrames = 33;  // phases 2 to 34

// How far the strip moves in each frame of the slowing phases; together 330 pixels, five stops,
// so the rest stop is the last random stop less five.
constexpr std::array<int16_t, kSlowingFrames> kSlowingSteps = [] {
  std::array<int16_t, kSlowingFrames> steps{};
  for (int phase = 2; phase <= 34; ++phase) {
    int16_t step = 2;
    if (phase <= 5)
      step = 32;
    else if (phase <= 8)
      step = 16;
    else if (phase <= 24)
      step = 8;
    else if (phase <= 27)
      step = 4;
    steps[static_cast<size_t>(phase - 2)] = step;
  }
  return steps;
}();

constexpr int kRandomDraws = kRandomFrames[0] + kRandomFrames[1] + kRandomFrames[2];

}  // namespace

void FillReelSchedule(GameState& state, RandomSource& random) {
  // The random stops are drawn frame by frame, and within a frame reel by reel: all of a spin's
  // draws in one go, then handed out in that order.
  std::array<double, kRandomDraws> draws;
  random.NextMany(draws);
  const double* next = draws.data();
  int16_t randomOffsets[kReelCount][kMostRandomFrames];
  for (int f = 0; f < kMostRandomFrames; ++f) {
    for (int r = 0; r < kReelCount; ++r) {
      if (f < kRandomFrames[r])
        randomOffsets[r][f] = static_cast<int16_t>(kStripPitch * ScaleDraw(*next++, kStopCount));
    }
  }
  ReelSchedule& frames = state.reelFrames;
  for (int r = 0; r < kReelCount; ++r) {
    const auto reel = static_cast<size_t>(r);
    ReelFrame entry{static_cast<int16_t>(state.reelLeft + layout::kReelSpacing * r), state.reelTop, 0};
    size_t f = 0;
    for (; f < static_cast<size_t>(kRandomFrames[r]); ++f) {
      entry.offset = randomOffsets[r][f];
      frames[f][reel] = entry;
    }
    for (const int16_t step : kSlowingSteps) {
      int offset = entry.offset - step;
      if (offset < 0) offset += kStripTurn;
      entry.offset = static_cast<int16_t>(offset);
      frames[f++][reel] = entry;
    }
    for (; f < kFrameCount; ++f) frames[f][reel] = entry;  // at rest from its stop frame on
    state.reelStops[reel] = static_cast<int16_t>(entry.offset / kStripPitch);
  }
}

void SetRestingReels(GameState& state) {
  for (int r = 0; r < kReelCount; ++r) {
    ReelFrame& entry = state.reelFrames[kRestFrame][static_cast<size_t>(r)];
    entry.x = static_cast<int16_t>(state.reelLeft + layout::kReelSpacing * r);
    entry.y = state.reelTop;
    entry.offset = static_cast<int16_t>(kStripPitch * (r + 3));
  }
}

}  // namespace brainspin

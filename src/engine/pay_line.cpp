// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pay_line.h"

#include <algorithm>

#include "state/model/mode_tables.h"

namespace brainspin {

// Turns reel stops into symbols and symbols into a pay row. Both readers go through LineAt, one
// with the stops the spin stored, the other with stops worked back from the picture offsets.
// FindPayRow returns the first match, so the order of its tests decides: wild, 3, 3 is row 3 and
// never reaches the lone-wild test.
std::optional<int16_t> FindPayRow(const PayLine& line, GameMode mode) {
  if (std::all_of(line.begin(), line.end(), [](int16_t s) { return s == kWild; })) return int16_t{0};
  for (int16_t k = 1; k <= 6; ++k) {
    if (std::all_of(line.begin(), line.end(), [k](int16_t s) { return s == k || s == kWild; })) return k;
  }
  if (line[0] == kWild && mode == GameMode::SlotOnly) return int16_t{7};
  return std::nullopt;
}

namespace {

PayLine LineAt(const GameState& state, const std::array<int16_t, kReelCount>& stops) {
  const auto stop = [&](int reel) { return static_cast<size_t>(stops[static_cast<size_t>(reel)]); };
  const bool trivia = state.gameMode == GameMode::SlotAndTrivia;
  return {state.reelStrip[stop(0)], state.reelStrip[stop(1)],
          trivia ? state.categoryStrip[stop(2)] : state.reelStrip[stop(2)]};
}

}  // namespace

PayLine ReadPayLine(const GameState& state) { return LineAt(state, state.reelStops); }

PayLine ShownPayLine(const GameState& state) {
  std::array<int16_t, kReelCount> stops{};
  for (size_t r = 0; r < stops.size(); ++r) {
    const int stop = state.reelFrames[kRestFrame][r].offset / kStripPitch;
    // An offset of kStripPitch * 3 divides back to stop 3; the clamp keeps any other offset from
    // indexing outside the strips.
    stops[r] = static_cast<int16_t>(std::clamp(stop, 0, kStopCount - 1));
  }
  return LineAt(state, stops);
}

}  // namespace brainspin

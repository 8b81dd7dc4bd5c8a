// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "state/model/game_state.h"

namespace brainspin {

// The three symbols on the pay line, reels 0 to 2.
using PayLine = std::array<int16_t, kReelCount>;

// The pay-table row a pay line wins, tested in the order of the table: three wilds, then symbols 1
// to 6 (each reel showing the symbol or a wild), then a lone wild on reel 0 in Slot Only mode.
std::optional<int16_t> FindPayRow(const PayLine& line, GameMode mode);

// What the reels show at their rest stops.
PayLine ReadPayLine(const GameState& state);

// What the reels' picture shows on the pay line: the rest stops of the last spin, and before the
// first spin the stops the window first shows (while `reelStops` still reads 0).
PayLine ShownPayLine(const GameState& state);

}  // namespace brainspin

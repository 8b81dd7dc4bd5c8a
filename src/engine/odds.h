// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "state/model/mode_tables.h"

namespace brainspin {

// How often each pay-table row comes up and what a spin returns per credit staked.
struct OddsReport {
  GameMode mode = GameMode::SlotOnly;
  std::array<uint64_t, kPayRowCount> rowHits{};
  uint64_t spins = 0;
  double returnPerCredit = 0;  // before the bonus pool; every question right in Slot and Trivia
};

// Every one of the 28 x 28 x 28 rest-stop combinations, once.
OddsReport EnumerateOdds(GameMode mode);

// `spins` spins drawn through the game's own schedule, from a reproducible random sequence.
OddsReport SimulateOdds(GameMode mode, uint64_t spins, uint64_t seed);

}  // namespace brainspin

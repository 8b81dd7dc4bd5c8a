// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/odds.h"

#include "engine/pay_line.h"
#include "engine/reel_schedule.h"
#include "engine/system_random.h"
#include "state/rules/machine_rules.h"

namespace brainspin {
namespace {

// Works out how often each pay row comes up in a game mode, either by walking all stop
// combinations or by playing seeded spins. Both ways reuse one state holding the mode's tables,
// change its rest stops for each spin and judge them with the same pay-line functions the game's
// spins use. Finish has to run after the last Count, since it turns the totals into the return.
GameState StateFor(GameMode mode) {
  GameState state;
  state.gameMode = mode;
  InstallModeTables(state, mode);
  return state;
}

void Count(OddsReport& report, const GameState& state) {
  ++report.spins;
  if (const auto row = FindPayRow(ReadPayLine(state), state.gameMode)) {
    ++report.rowHits[static_cast<size_t>(*row)];
  }
}

void Finish(OddsReport& report, const GameState& state) {
  double paid = 0;
  for (size_t row = 0; row < kPayRowCount; ++row)
    paid += static_cast<double>(report.rowHits[row]) * state.payTable[row];
  // Zero spins give 0 instead of a division by zero. A row paying 10 that was hit 5 times in 100
  // spins adds 0.5.
  report.returnPerCredit = report.spins == 0 ? 0 : paid / static_cast<double>(report.spins);
}

}  // namespace

OddsReport EnumerateOdds(GameMode mode) {
  GameState state = StateFor(mode);
  OddsReport report;
  report.mode = mode;
  for (int16_t a = 0; a < kStopCount; ++a) {
    for (int16_t b = 0; b < kStopCount; ++b) {
      for (int16_t c = 0; c < kStopCount; ++c) {
        state.reelStops = {a, b, c};
        Count(report, state);
      }
    }
  }
  Finish(report, state);
  return report;
}

OddsReport SimulateOdds(GameMode mode, uint64_t spins, uint64_t seed) {
  GameState state = StateFor(mode);
  SeededRandom random(seed);
  OddsReport report;
  report.mode = mode;
  for (uint64_t i = 0; i < spins; ++i) {
    FillReelSchedule(state, random);
    Count(report, state);
  }
  Finish(report, state);
  return report;
}

}  // namespace brainspin

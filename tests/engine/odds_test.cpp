// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "odds_text.h"

namespace brainspin {
namespace {

// The exact return over all rest stops: 0.892994 in Slot Only, 1.771137 in Slot and Trivia.
TEST(Odds, EnumerationGivesTheExactReturn) {
  const OddsReport slot = EnumerateOdds(GameMode::SlotOnly);
  const OddsReport trivia = EnumerateOdds(GameMode::SlotAndTrivia);
  EXPECT_EQ(slot.spins, 21952u);
  EXPECT_NEAR(slot.returnPerCredit, 0.892994, 5e-7);
  EXPECT_NEAR(trivia.returnPerCredit, 1.771137, 5e-7);
  const std::array<uint64_t, 8> slotHits = {64, 152, 279, 279, 448, 665, 1267, 1856};
  const std::array<uint64_t, 8> triviaHits = {0, 1296, 1296, 1620, 1620, 1620, 1620, 0};
  EXPECT_EQ(slot.rowHits, slotHits);
  EXPECT_EQ(trivia.rowHits, triviaHits);
  const std::string text = FormatOdds(slot, "slot-only");
  EXPECT_NE(text.find("slot-only return 0.892994\n"), std::string::npos);
  EXPECT_NE(text.find("slot-only row 0 hits 64/21952\n"), std::string::npos);
}

// Spins drawn through the real schedule agree with the enumeration within 1%.
TEST(Odds, SimulationAgreesWithTheEnumeration) {
  for (const auto mode : {GameMode::SlotOnly, GameMode::SlotAndTrivia}) {
    const double exact = EnumerateOdds(mode).returnPerCredit;
    const OddsReport simulated = SimulateOdds(mode, 1'000'000, 12345);
    EXPECT_LT(std::fabs(simulated.returnPerCredit - exact) / exact, 0.01) << ModeLabel(mode);
  }
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds_text.h"

#include <cstdio>

#include "state/files/classic_number.h"

namespace brainspin {

// Turns an odds report into lines of text, each opened by the label, so that several reports can
// share one output and still be told apart.
const char* ModeLabel(GameMode mode) { return mode == GameMode::SlotOnly ? "slot-only" : "slot-and-trivia"; }

std::string FormatOdds(const OddsReport& report, const std::string& label) {
  std::string out = label + " return " + FixedDecimals(report.returnPerCredit, 6) + "\n";
  char line[128];
  for (size_t row = 0; row < kPayRowCount; ++row) {
    // The spin count is repeated on each row, so a line gives its frequency alone.
    std::snprintf(line, sizeof line, "%s row %zu hits %llu/%llu\n", label.c_str(), row,
                  static_cast<unsigned long long>(report.rowHits[row]), static_cast<unsigned long long>(report.spins));
    out += line;
  }
  return out;
}

}  // namespace brainspin

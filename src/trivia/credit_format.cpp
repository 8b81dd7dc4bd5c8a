// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/credit_format.h"

#include <cmath>

#include "state/files/classic_number.h"
#include "state/rules/digit_groups.h"

namespace brainspin {

std::string FormatCredits(double amount) {
  if (!std::isfinite(amount)) return "0";
  // std::round is exact and already integral, so it is written without a second rounding.
  const double whole = std::round(amount);
  return (whole < 0 ? "-" : "") + GroupThousands(FixedDecimals(std::fabs(whole), 0));
}

}  // namespace brainspin

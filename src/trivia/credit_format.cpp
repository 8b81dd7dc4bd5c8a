// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/credit_format.h"

#include <cmath>
#include <cstdio>

#include "state/rules/digit_groups.h"

namespace brainspin {

std::string FormatCredits(double amount) {
  if (!std::isfinite(amount)) return "0";
  // std::round is exact and already integral, so "%.0f" prints it without a second rounding.
  const double whole = std::round(amount);
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
  return (whole < 0 ? "-" : "") + GroupThousands(digits);
}

}  // namespace brainspin

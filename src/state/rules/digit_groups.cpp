// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rules/digit_groups.h"

#include <cmath>
#include <cstdio>

namespace brainspin {

std::string GroupThousands(std::string_view digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string GroupedAmount(double value) {
  // No figure the game keeps is meant to be other than finite; one that is shows as nothing won.
  if (!std::isfinite(value)) return "0.00";
  char text[400];  // the largest double has 309 digits
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string_view digits(text);
  const bool negative = digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  const size_t dot = digits.find('.');
  return (negative ? "-" : "") + GroupThousands(digits.substr(0, dot)) + std::string(digits.substr(dot));
}

}  // namespace brainspin

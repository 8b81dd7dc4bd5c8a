#include "trivia/credit_format.h"

#include <cmath>
#include <cstdio>

namespace brainspin {

std::string FormatCredits(double amount) {
  if (!std::isfinite(amount)) return "0";
  // std::round is exact and already integral, so "%.0f" prints it without a second rounding.
  const double whole = std::round(amount);
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
  const std::string plain = digits;
  std::string out;
  if (whole < 0) out.push_back('-');
  for (size_t i = 0; i < plain.size(); ++i) {
    if (i > 0 && (plain.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(plain[i]);
  }
  return out;
}

}  // namespace brainspin

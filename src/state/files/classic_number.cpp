// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/classic_number.h"

#include <charconv>

#include "state/files/ascii.h"

namespace brainspin {
namespace {

// Enough for the longest fixed-point double: 309 digits before the point, a sign and the point.
constexpr size_t kLongestFixed = 330;

std::string Written(double value, std::chars_format format, int precision) {
  char text[kLongestFixed + 100];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value, format, precision);
  if (ec != std::errc()) return {};
  return std::string(text, end);
}

// The exponent written after a mantissa ("+5", "-12"), saturated far beyond any double's range.
long long Exponent(std::string_view written) {
  const bool negative = !written.empty() && written.front() == '-';
  if (!written.empty() && (negative || written.front() == '+')) written.remove_prefix(1);
  long long exponent = 0;
  if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec != std::errc()) {
    exponent = 1'000'000'000;
  }
  return negative ? -exponent : exponent;
}

// The power of ten of the first digit that is not zero in the mantissa `digits` (with its point,
// if any), plus the exponent written after it; how far out of range the number lies.
long long Magnitude(std::string_view digits, long long exponent) {
  const size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) return static_cast<long long>(whole.size() - first) - 1 + exponent;
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  const size_t firstFraction = fraction.find_first_not_of('0');
  return -static_cast<long long>(firstFraction == std::string_view::npos ? 0 : firstFraction + 1) + exponent;
}

}  // namespace

std::string FixedDecimals(double value, int decimals) { return Written(value, std::chars_format::fixed, decimals); }

std::string GeneralDigits(double value, int precision) { return Written(value, std::chars_format::general, precision); }

DecimalRead ReadDecimal(std::string_view text, double& value) {
  std::string_view number = text;
  const bool negative = !number.empty() && number.front() == '-';
  if (!number.empty() && (number.front() == '+' || negative)) number.remove_prefix(1);
  // A digit or a point must come first: from_chars would take "inf" and "nan" too.
  if (number.empty() || !(IsAsciiDigit(number.front()) || number.front() == '.')) return DecimalRead::Malformed;
  double read = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), read);
  if (end != number.data() + number.size()) return DecimalRead::Malformed;
  if (ec == std::errc::result_out_of_range) {
    const size_t e = number.find_first_of("eE");
    // from_chars has taken the exponent, so it is a valid number of some length.
    const long long exponent = e == std::string_view::npos ? 0 : Exponent(number.substr(e + 1));
    if (Magnitude(number.substr(0, e), exponent) >= 0) return DecimalRead::TooLarge;
    read = 0;
  } else if (ec != std::errc()) {
    return DecimalRead::Malformed;
  }
  value = negative ? -read : read;
  return DecimalRead::Ok;
}

}  // namespace brainspin

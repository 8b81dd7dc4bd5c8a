// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Numbers as the game's files and tools write them: "." before the decimals and no thousands
// separators, whatever the process locale says. The C library's printf and strtod follow
// LC_NUMERIC, which Qt sets from the environment, so under de_DE they write and expect "1,50".
namespace brainspin {

// `value` with exactly `decimals` digits after the point, rounded as printf's "%.*f" rounds in
// the C locale ("1234.50", "-0.05"). Not-a-number and the infinities are written "nan", "inf".
std::string FixedDecimals(double value, int decimals);

// `value` with at most `precision` significant digits, as printf's "%.*g" in the C locale.
std::string GeneralDigits(double value, int precision);

enum class DecimalRead { Ok, Malformed, TooLarge };

// Reads the whole of `text` as a decimal number: an optional sign, digits with or without a
// point, an optional exponent ("12", "-0.5", "+3.", ".25", "1e-3"). Spaces, hexadecimal, infinity
// and not-a-number are malformed. A number too large for a double is TooLarge; one too small to
// tell from zero reads as zero, as strtod gives it.
DecimalRead ReadDecimal(std::string_view text, double& value);

}  // namespace brainspin

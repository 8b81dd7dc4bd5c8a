// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace brainspin {

// A run of decimal digits with its thousands separated by "," ("1234567" -> "1,234,567"), as the
// machine's captions and the panel show numbers.
std::string GroupThousands(std::string_view digits);

// An amount of money with two decimals and its thousands separated ("-1,234.50"), as the
// statement and the screen reader's readouts give it. Not-a-number and the infinities read "0.00".
std::string GroupedAmount(double value);

}  // namespace brainspin

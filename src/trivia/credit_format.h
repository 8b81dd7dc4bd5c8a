// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brainspin {

// An amount of credits as the question panel shows it ("###,##0"): rounded to a whole number,
// half away from zero, thousands separated by ",", no decimals; 0 is "0". Not-a-number and the
// infinities, which no balance can reach honestly, show as "0".
std::string FormatCredits(double amount);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/odds.h"

namespace brainspin {

// One figure per line: "slot-only return 0.892994", "slot-only row 0 hits 64/21952".
std::string FormatOdds(const OddsReport& report, const std::string& label);

const char* ModeLabel(GameMode mode);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace brainspin {

// A run of decimal digits with its thousands separated by "," ("1234567" -> "1,234,567"), as the
// machine's captions and the panel show numbers in every locale. What the windows show goes
// through the player's locale instead (app/dialogs/shown_numbers.h).
std::string GroupThousands(std::string_view digits);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// Numbers as the player reads them in the game's windows and hears them from a screen reader: in
// the player's locale (QLocale, which follows LC_ALL, LC_NUMERIC and LANG), "1.234,50" under
// de_DE, "1 234,50" under fr_FR, "1,234.50" in English and under C. The machine's own counters and
// captions keep the one form they have always had; files never use these.
namespace brainspin {

// Two decimals and the thousands grouped; not-a-number and the infinities read as 0.
QString ShownAmount(double value);
// As ShownAmount, but a whole amount without its decimals ("12", "1,250", "2.50").
QString SpokenAmount(double value);
QString ShownCount(int64_t count);
// A share (0.8929) as a percentage with two decimals, "89.29 %" as the player's language writes it.
QString ShownPercent(double fraction);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brainspin {

// Money is computed in double precision and stored in single precision.
constexpr float StoreMoney(double value) { return static_cast<float>(value); }

// The bonus pool grows by a tenth of every credit staked.
constexpr double kBonusShare = 0.1;

}  // namespace brainspin

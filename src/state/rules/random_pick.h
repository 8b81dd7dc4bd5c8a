// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "state/model/ports.h"

namespace brainspin {

// floor(u x n) for a draw u in [0, 1): a whole number from 0 to n - 1, held there should a source
// stray to 1.
inline int ScaleDraw(double u, int n) { return std::clamp(static_cast<int>(u * n), 0, n - 1); }

// A whole number below n from the random source: the reel stops, the answer shuffle, the question
// choice and the losing sound all draw this way.
inline int RandomBelow(RandomSource& random, int n) { return ScaleDraw(random.Next(), n); }

}  // namespace brainspin

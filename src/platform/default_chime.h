// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace brainspin {

// The game's own default sound, played where a sound file is missing or damaged: a short, soft
// two-note chime, made in code so it needs no file. Signed 16-bit mono samples at `sampleRate`.
std::vector<int16_t> MakeDefaultChime(int sampleRate);

}  // namespace brainspin

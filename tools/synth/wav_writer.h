// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brainspin::synth {

// A complete RIFF WAV image of 16-bit mono PCM samples.
std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace brainspin::synth

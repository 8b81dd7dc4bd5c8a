// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "platform/wav_image.h"

namespace brainspin {

// The samples of a checked clip in signed 16-bit native-endian form at `sampleRate` with
// `channels`, converted by SDL's fixed-length converter so the clip keeps its whole length (the
// streaming converter drops a tail). Empty when SDL cannot convert it.
std::vector<int16_t> ConvertClip(const WavClip& clip, int sampleRate, int channels);

}  // namespace brainspin

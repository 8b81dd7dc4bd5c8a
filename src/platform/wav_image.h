// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brainspin {

// The largest WAV image the game accepts, and the longest sound. The game's own sounds are a few
// seconds at most; the caps keep a damaged or hostile file from asking for gigabytes.
constexpr size_t kMaxWavImageBytes = size_t{16} << 20;
constexpr uint32_t kMaxWavMilliseconds = 60'000;

// The rates a WAV image may have, in Hz.
constexpr uint32_t kMinWavRate = 8'000;
constexpr uint32_t kMaxWavRate = 192'000;

// The PCM layout of a WAV image's samples.
struct WavFormat {
  uint16_t channels = 0;       // 1 or 2
  uint32_t sampleRate = 0;     // 8000 to 192000 Hz
  uint16_t bitsPerSample = 0;  // 8 (unsigned), 16, 24 or 32 (signed, little-endian), or 32 (float)
  bool isFloat = false;        // IEEE 754 samples, 32 bits

  uint32_t BytesPerFrame() const { return uint32_t{channels} * bitsPerSample / 8; }
};

// A checked WAV image: its format and its sample bytes, a view into the image.
struct WavClip {
  WavFormat format;
  std::string_view samples;

  uint32_t FrameCount() const { return static_cast<uint32_t>(samples.size() / format.BytesPerFrame()); }
  double Seconds() const { return static_cast<double>(FrameCount()) / format.sampleRate; }
};

// The outcome of checking an image: a clip, or a reason it cannot be played.
struct WavCheck {
  WavClip clip;
  std::string problem;  // empty when the image is playable

  bool ok() const { return problem.empty(); }
};

// Checks a RIFF WAV image before anything else touches it: the RIFF header, every chunk length
// against the bytes really present, the size caps, and a PCM format the converter plays: 8-, 16-,
// 24- or 32-bit integer or 32-bit float samples (plain or in the extensible format chunk), mono or
// stereo, at any rate from 8000 to 192000 Hz. Allocates nothing; never reads past the image.
WavCheck CheckWavImage(std::string_view image);

}  // namespace brainspin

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

// The PCM layout of a WAV image's samples.
struct WavFormat {
  uint16_t channels = 0;       // 1 or 2
  uint32_t sampleRate = 0;     // one of the common rates, 8000 to 48000 Hz
  uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)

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
// against the bytes really present, the size caps, and a plain PCM format of the kinds the game
// ships (8 or 16 bits, mono or stereo, a common rate). Allocates nothing; never reads past the
// image.
WavCheck CheckWavImage(std::string_view image);

}  // namespace brainspin

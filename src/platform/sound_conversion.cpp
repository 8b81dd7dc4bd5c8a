// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_conversion.h"

#include <cstring>
#include <limits>
#include <string_view>

#include "platform/sdl_audio_api.h"

namespace brainspin {

namespace {

SDL_AudioFormat SdlFormat(const WavFormat& format) {
  if (format.isFloat) return AUDIO_F32LSB;
  switch (format.bitsPerSample) {
    case 8:
      return AUDIO_U8;
    case 16:
      return AUDIO_S16LSB;
    default:
      return AUDIO_S32LSB;  // 24-bit samples are widened to 32 bits first
  }
}

// SDL has no 24-bit format: each little-endian 3-byte sample becomes the top of a 32-bit one.
std::vector<Uint8> Widen24To32(std::string_view samples) {
  std::vector<Uint8> wide(samples.size() / 3 * 4);
  for (size_t in = 0, out = 0; in + 3 <= samples.size(); in += 3, out += 4) {
    wide[out] = 0;
    std::memcpy(&wide[out + 1], samples.data() + in, 3);
  }
  return wide;
}

}  // namespace

std::vector<int16_t> ConvertClip(const WavClip& clip, int sampleRate, int channels) {
  std::vector<Uint8> widened;
  std::string_view samples = clip.samples;
  if (!clip.format.isFloat && clip.format.bitsPerSample == 24) {
    widened = Widen24To32(samples);
    samples = std::string_view(reinterpret_cast<const char*>(widened.data()), widened.size());
  }
  if (samples.empty()) return {};
  const SdlAudioApi* sdl = SdlAudio();
  if (sdl == nullptr) return {};
  SDL_AudioCVT cvt;
  const int built = sdl->BuildAudioCVT(&cvt, SdlFormat(clip.format), static_cast<Uint8>(clip.format.channels),
                                       static_cast<int>(clip.format.sampleRate), AUDIO_S16SYS,
                                       static_cast<Uint8>(channels), sampleRate);
  if (built < 0) return {};
  // The checked clip is at most a minute long, so these sizes stay far below the int range.
  if (samples.size() > static_cast<size_t>(std::numeric_limits<int>::max() / 16)) return {};
  cvt.len = static_cast<int>(samples.size());
  const size_t workBytes = samples.size() * static_cast<size_t>(cvt.len_mult);
  std::vector<Uint8> work(workBytes + sizeof(int16_t));
  std::memcpy(work.data(), samples.data(), samples.size());
  cvt.buf = work.data();
  if (built == 1 && sdl->ConvertAudio(&cvt) != 0) return {};
  const size_t outBytes = built == 1 ? static_cast<size_t>(cvt.len_cvt) : samples.size();
  // A clip of a sample or two may convert to nothing at all.
  if (outBytes < sizeof(int16_t)) return {};
  std::vector<int16_t> out(outBytes / sizeof(int16_t));
  std::memcpy(out.data(), work.data(), out.size() * sizeof(int16_t));
  return out;
}

}  // namespace brainspin

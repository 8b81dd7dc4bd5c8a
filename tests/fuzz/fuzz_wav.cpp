// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV check over any bytes, and the conversion of every image it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/sdl_sound_device.h"
#include "platform/sound_conversion.h"
#include "platform/wav_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view image(reinterpret_cast<const char*>(data), size);
  const brainspin::WavCheck check = brainspin::CheckWavImage(image);
  if (!check.ok()) return 0;
  if (check.clip.samples.data() < image.data() ||
      check.clip.samples.data() + check.clip.samples.size() > image.data() + image.size()) {
    __builtin_trap();  // the clip must lie inside the image
  }
  brainspin::ConvertClip(check.clip, brainspin::SdlSoundDevice::kSampleRate, brainspin::SdlSoundDevice::kChannels);
  return 0;
}

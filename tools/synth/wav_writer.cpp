// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_writer.h"

#include "state/files/little_endian.h"

namespace brainspin::synth {

using le::PutU16;
using le::PutU32;

// Builds the whole file in memory: a 44-byte header, with sizes worked out from the sample count
// beforehand, then the samples in order.
std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBits = 16;
  constexpr uint16_t kBlock = kChannels * kBits / 8;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBlock);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // This size leaves out the 8 bytes before it ends: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, so 100 samples give 236.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // plain PCM
  PutU16(out, kChannels);
  PutU32(out, static_cast<uint32_t>(sampleRate));
  PutU32(out, static_cast<uint32_t>(sampleRate) * kBlock);
  PutU16(out, kBlock);
  PutU16(out, kBits);
  out += "data";
  PutU32(out, dataBytes);
  for (int16_t sample : samples) PutU16(out, static_cast<uint16_t>(sample));
  return out;
}

}  // namespace brainspin::synth

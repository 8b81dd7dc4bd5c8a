// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wav_fixture.h"

#include "state/files/little_endian.h"

namespace brainspin::testing {

using le::PutU16;
using le::PutU32;

std::string Chunk(const std::string& id, const std::string& body, bool pad) {
  std::string out = id;
  PutU32(out, static_cast<uint32_t>(body.size()));
  out += body;
  // The length above leaves the pad byte out: a 3-byte body is written with length 3 yet fills 4
  // bytes.
  if (pad && body.size() % 2 == 1) out.push_back('\0');
  return out;
}

std::string WavFixture::Image() const {
  // Bytes of one sample across all channels: 2 channels of 16 bits give 4.
  const auto block = static_cast<uint16_t>(channels * bits / 8);
  std::string body = "WAVE" + chunksBeforeFormat;
  if (formatChunk) {
    std::string format;
    PutU16(format, tag);
    PutU16(format, channels);
    PutU32(format, rate);
    PutU32(format, byteRate.value_or(rate * block));
    PutU16(format, blockAlign.value_or(block));
    PutU16(format, bits);
    body += Chunk("fmt ", format);
  }
  body += chunksBeforeData;
  if (dataChunk) {
    // Put together without Chunk so that dataLength can replace the true length; odd samples get
    // no pad byte here.
    body += "data";
    PutU32(body, dataLength.value_or(static_cast<uint32_t>(samples.size())));
    body += samples;
  }
  std::string out = "RIFF";
  // The true value counts "WAVE" and the chunks, not the 8 bytes of "RIFF" and this length.
  PutU32(out, riffLength.value_or(static_cast<uint32_t>(body.size())));
  return out + body;
}

std::string Pcm16(const std::vector<int16_t>& samples) {
  std::string out;
  for (int16_t sample : samples) PutU16(out, static_cast<uint16_t>(sample));
  return out;
}

std::vector<int16_t> Ramp(size_t count, int16_t start, int16_t step) {
  std::vector<int16_t> out(count);
  int value = start;
  for (int16_t& sample : out) {
    sample = static_cast<int16_t>(value);
    value += step;
    // With the default start and step, 29998 is followed by -29999, and the values repeat after
    // 20000 samples.
    if (value > 30000) value -= 60000;  // stay in range, never zero-crossing onto silence
    if (value == 0) value = 1;
  }
  return out;
}

}  // namespace brainspin::testing

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav_image.h"

#include <algorithm>
#include <optional>

#include "state/files/little_endian.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

using le::ReadU16;
using le::ReadU32;

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// What follows the two format-tag bytes of an extensible chunk's sub-format GUID.
constexpr std::string_view kGuidTail{"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14};

WavCheck Refuse(std::string problem) { return WavCheck{{}, std::move(problem)}; }

// The format tag that counts: an extensible chunk names the real one in its sub-format.
std::optional<uint16_t> EffectiveTag(std::string_view chunk) {
  const uint16_t tag = ReadU16(chunk, 0);
  if (tag != kFormatExtensible) return tag;
  // 16 common bytes, the extension's size (22), valid bits, channel mask and the 16-byte GUID.
  if (chunk.size() < 40 || ReadU16(chunk, 16) < 22) return std::nullopt;
  // The tag sits in bytes 24 and 25 and this tail in 26 to 39; with another tail those two bytes
  // would not be a plain format tag.
  if (chunk.substr(26, 14) != kGuidTail) return std::nullopt;
  return ReadU16(chunk, 24);
}

std::string CheckFormat(const WavFormat& format, uint16_t tag, uint16_t blockAlign, uint32_t byteRate) {
  if (tag != kFormatPcm && tag != kFormatFloat)
    return Fill(Tr("Sound", "not PCM (format tag %1)"), {std::to_string(tag)});
  if (format.channels != 1 && format.channels != 2) {
    //: Why a sound cannot be played: it has %Ln channels, where the game plays mono and stereo.
    return Tr("Sound", "%Ln channels", nullptr, format.channels);
  }
  const uint16_t bits = format.bitsPerSample;
  if (tag == kFormatFloat && bits != 32)
    return Fill(Tr("Sound", "%1-bit floating-point samples"), {std::to_string(bits)});
  if (tag == kFormatPcm && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return Fill(Tr("Sound", "%1-bit samples"), {std::to_string(bits)});
  }
  if (format.sampleRate < kMinWavRate || format.sampleRate > kMaxWavRate) {
    return Fill(Tr("Sound", "a sample rate of %1 Hz, outside 8000 to 192000 Hz"), {std::to_string(format.sampleRate)});
  }
  if (blockAlign != format.BytesPerFrame()) return Tr("Sound", "a block size that does not fit the format");
  if (byteRate != format.sampleRate * format.BytesPerFrame())
    return Tr("Sound", "a byte rate that does not fit the format");
  return {};
}

}  // namespace

WavCheck CheckWavImage(std::string_view image) {
  if (image.empty()) return Refuse(Tr("Sound", "no data"));
  if (image.size() > kMaxWavImageBytes) return Refuse(Tr("Sound", "larger than the sounds the game plays"));
  if (image.size() < 12 || image.substr(0, 4) != "RIFF" || image.substr(8, 4) != "WAVE")
    return Refuse(Tr("Sound", "not a RIFF WAVE image"));
  // The RIFF length counts everything after its own field; it must not claim more than is there.
  const uint32_t riffLength = ReadU32(image, 4);
  if (riffLength < 4 || riffLength > image.size() - 8)
    return Refuse(Tr("Sound", "a RIFF length that does not match the image"));
  const std::string_view body = image.substr(0, size_t{riffLength} + 8);

  bool haveFormat = false;
  WavFormat format;
  size_t at = 12;
  while (body.size() - at >= 8) {
    const std::string_view id = body.substr(at, 4);
    const uint32_t length = ReadU32(body, at + 4);
    at += 8;
    if (length > body.size() - at) return Refuse(Fill(Tr("Sound", "a '%1' chunk longer than the image"), {id}));
    const std::string_view chunk = body.substr(at, length);
    if (id == "fmt ") {
      if (haveFormat) return Refuse(Tr("Sound", "two format chunks"));
      if (length < 16) return Refuse(Tr("Sound", "a format chunk too short"));
      const std::optional<uint16_t> tag = EffectiveTag(chunk);
      if (!tag) return Refuse(Tr("Sound", "an extensible format chunk that names no PCM sub-format"));
      format.channels = ReadU16(chunk, 2);
      format.sampleRate = ReadU32(chunk, 4);
      const uint32_t byteRate = ReadU32(chunk, 8);
      const uint16_t blockAlign = ReadU16(chunk, 12);
      format.bitsPerSample = ReadU16(chunk, 14);
      format.isFloat = *tag == kFormatFloat;
      if (std::string problem = CheckFormat(format, *tag, blockAlign, byteRate); !problem.empty())
        return Refuse(problem);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Refuse(Tr("Sound", "sample data before the format chunk"));
      const size_t frameBytes = format.BytesPerFrame();
      const size_t frames = chunk.size() / frameBytes;
      if (frames == 0) return Refuse(Tr("Sound", "no samples"));
      if (frames > uint64_t{format.sampleRate} * kMaxWavMilliseconds / 1000)
        return Refuse(Tr("Sound", "longer than the sounds the game plays"));
      return WavCheck{{format, chunk.substr(0, frames * frameBytes)}, {}};
    }
    // Chunks are padded to an even length; the pad may be missing after the last one.
    at += std::min<size_t>(size_t{length} + (length & 1u), body.size() - at);
  }
  return Refuse(haveFormat ? Tr("Sound", "no sample data") : Tr("Sound", "no format chunk"));
}

}  // namespace brainspin

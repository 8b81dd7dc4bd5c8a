// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brainspin::testing {

// The fields of a small WAV image made in a test; every length can be made to lie.
struct WavFixture {
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  std::optional<uint16_t> blockAlign;  // the honest value unless set
  std::optional<uint32_t> byteRate;    // the honest value unless set
  std::optional<uint32_t> riffLength;  // the honest value unless set
  std::optional<uint32_t> dataLength;  // the honest value unless set
  std::string samples;                 // raw sample bytes
  std::string chunksBeforeFormat;      // whole chunks placed before "fmt "
  std::string chunksBeforeData;        // whole chunks placed between "fmt " and "data"
  bool formatChunk = true;
  bool dataChunk = true;

  std::string Image() const;
};

// Whole chunk bytes: id, little-endian length, body, and the pad byte of an odd body.
std::string Chunk(const std::string& id, const std::string& body, bool pad = true);
// Signed 16-bit samples as little-endian bytes.
std::string Pcm16(const std::vector<int16_t>& samples);
// A 16-bit mono ramp of distinct values, so a copy of it is easy to find in a longer stream.
std::vector<int16_t> Ramp(size_t count, int16_t start = 1, int16_t step = 3);

}  // namespace brainspin::testing

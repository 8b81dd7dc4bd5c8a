// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace brainspin {

inline constexpr uint64_t kDigestStart = 14695981039346656037ULL;

// FNV-1a, 64 bits: the fingerprint of a bank's category and the check figure of a set record.
// `hash` carries on from an earlier call over the bytes before these.
constexpr uint64_t Digest(std::string_view bytes, uint64_t hash = kDigestStart) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace brainspin

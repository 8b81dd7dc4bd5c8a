// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/system_random.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include "state/model/test_hooks.h"

namespace brainspin {
namespace {

// Generates the random numbers behind the spins and reads the optional test seed. SplitMix spreads
// one seed over the generator's four state words. Reseed folds the clock and the generator's old
// state into the stored entropy and seeds again from that, while a fixed seed is applied once and
// turns later reseeds into no-ops.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t HighResolutionNow() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

void Xoshiro256::Seed(uint64_t seed) {
  // SplitMix advances the local seed at each call, so the four words differ and cannot all be
  // zero, a state the generator would never leave.
  for (uint64_t& word : s_) word = SplitMix(seed);
}

uint64_t Xoshiro256::NextBits() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

SystemRandom::SystemRandom() : SystemRandom(std::nullopt) {}

SystemRandom::SystemRandom(std::optional<uint64_t> fixedSeed) {
  if (fixedSeed) {
    fixed_ = true;
    gen_.Seed(*fixedSeed);
    return;
  }
  std::random_device device;
  entropy_ = (static_cast<uint64_t>(device()) << 32) ^ device();
  Reseed();
}

void SystemRandom::Reseed() {
  if (fixed_) return;
  uint64_t mix = entropy_ ^ HighResolutionNow();
  // Must be read before Seed overwrites the state.
  const uint64_t previous = gen_.Mix();
  entropy_ = SplitMix(mix) ^ previous;
  gen_.Seed(entropy_);
}

std::optional<uint64_t> TestSeedFromEnvironment() {
#if !BRAINSPIN_TEST_HOOKS
  return std::nullopt;
#else
  const char* text = std::getenv(kTestSeedVariable);
  if (text == nullptr || *text == '\0') return std::nullopt;
  uint64_t seed = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, seed);
  // Parsing stops at the first unusable character, so "12x" gives no seed, nor does a number
  // beyond 64 bits.
  if (error != std::errc() || stop != end) return std::nullopt;
  return seed;
#endif
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "state/model/ports.h"

namespace brainspin {

// A small, fast generator (xoshiro256**) behind the game's one random source.
class Xoshiro256 {
 public:
  explicit Xoshiro256(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextBits();
  // Uniform in [0, 1) with 53 random bits.
  double NextUnit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  uint64_t Mix() const { return s_[0] ^ s_[1] ^ s_[2] ^ s_[3]; }

 private:
  uint64_t s_[4] = {};
};

// The game's random source. Every reseed mixes the high-resolution clock into entropy drawn from
// the system once at start, together with the generator's own state, so two reseeds never give
// the same sequence, however close together they come.
//
// For tests only, a fixed seed makes the whole run repeatable: the reseeds then leave the
// sequence alone, as SeededRandom does.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom();
  explicit SystemRandom(std::optional<uint64_t> fixedSeed);
  void Reseed() override;
  double Next() override { return gen_.NextUnit(); }
  void NextMany(std::span<double> out) override {
    for (double& u : out) u = gen_.NextUnit();
  }

 private:
  bool fixed_ = false;
  uint64_t entropy_ = 0;
  Xoshiro256 gen_;
};

// The environment variable that fixes the seed of a test run.
inline constexpr const char* kTestSeedVariable = "BRAINSPIN_TEST_SEED";

// The seed that variable holds: a whole decimal number; nullopt when it is unset or not a number,
// and always in a build without the test hooks (state/model/test_hooks.h), as players install it.
std::optional<uint64_t> TestSeedFromEnvironment();

// A reproducible source: reseeds do not change the sequence. For tools and simulations.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : gen_(seed) {}
  void Reseed() override {}
  double Next() override { return gen_.NextUnit(); }
  void NextMany(std::span<double> out) override {
    for (double& u : out) u = gen_.NextUnit();
  }

 private:
  Xoshiro256 gen_;
};

}  // namespace brainspin

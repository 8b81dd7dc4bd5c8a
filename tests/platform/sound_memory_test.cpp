// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged sound files must not make the game ask for memory in proportion to what their length
// fields claim. This binary watches every allocation SDL makes while they are played.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/sdl_sound_device.h"
#include "support/audio_env.h"
#include "support/wav_fixture.h"

namespace {

std::atomic<size_t> largestRequest{0};

void Note(size_t bytes) {
  size_t seen = largestRequest.load();
  while (bytes > seen && !largestRequest.compare_exchange_weak(seen, bytes)) {
  }
}

void* WatchedMalloc(size_t bytes) {
  Note(bytes);
  return std::malloc(bytes);
}
void* WatchedCalloc(size_t count, size_t bytes) {
  Note(count * bytes);
  return std::calloc(count, bytes);
}
void* WatchedRealloc(void* old, size_t bytes) {
  Note(bytes);
  return std::realloc(old, bytes);
}

// SDL's allocator must be replaced before SDL allocates anything at all.
const bool kWatching = SDL_SetMemoryFunctions(WatchedMalloc, WatchedCalloc, WatchedRealloc, std::free) == 0;

}  // namespace

namespace brainspin {
namespace {

using testing::WavFixture;

// Lying lengths, unshipped formats and truncations are refused without a large allocation, and
// nothing is queued for them.
TEST(SoundMemoryTest, DamagedImagesAllocateNothingLarge) {
  ASSERT_TRUE(kWatching);
  testing::UseDummyAudio();
  SdlSoundDevice device;
  ASSERT_TRUE(device.Open()) << device.problem();

  const auto make = [](auto change) {
    WavFixture f;
    f.samples = testing::Pcm16(testing::Ramp(64));
    change(f);
    return f.Image();
  };
  const std::string images[] = {
      make([](WavFixture& f) { f.dataLength = 0xFFFFFFFFu; }),
      make([](WavFixture& f) { f.riffLength = 0xFFFFFFF0u; }),
      make([](WavFixture& f) { f.tag = 0x55; }),  // compressed
      make([](WavFixture& f) {
        f.bits = 32;
        f.tag = 3;
        f.dataLength = 0x7FFFFFFFu;
      }),
      make([](WavFixture& f) { f.rate = 0xFFFFFFFFu; }),
      make([](WavFixture& f) { f.channels = 0xFFFF; }),
      make([](WavFixture&) {}).substr(0, 50),
  };
  largestRequest = 0;
  for (const std::string& image : images) {
    device.PlayAsync(image, Fallback::Silent);
    EXPECT_EQ(device.QueuedBytes(), 0u);
  }
  EXPECT_LT(largestRequest.load(), size_t{1} << 20);
}

}  // namespace
}  // namespace brainspin

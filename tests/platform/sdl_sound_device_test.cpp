// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_sound_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/default_chime.h"
#include "platform/sound_conversion.h"
#include "support/audio_env.h"
#include "support/wav_fixture.h"

namespace brainspin {
namespace {

using testing::DiskCapture;
using testing::Pcm16;
using testing::Ramp;
using testing::WavFixture;

constexpr int kRate = SdlSoundDevice::kSampleRate;

std::string NativeWav(const std::vector<int16_t>& samples) {
  WavFixture f;
  f.rate = kRate;
  f.samples = Pcm16(samples);
  return f.Image();
}

bool Contains(const std::vector<int16_t>& haystack, const std::vector<int16_t>& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

bool AllSilent(const std::vector<int16_t>& samples) {
  return std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; });
}

// A sleeper that really sleeps and counts.
struct CountingSleeper {
  int calls = 0;
  SdlSoundDevice::Sleeper Make() {
    return [this](uint32_t ms) {
      ++calls;
      SDL_Delay(ms);
    };
  }
};

// A sound played to its end reaches the device whole and unchanged: the bytes the disk driver
// wrote hold every sample of the clip, in order, though the device is closed the moment the play
// returns.
TEST(SdlSoundDeviceTest, PlayToEndDeliversEverySampleBeforeReturning) {
  DiskCapture disk;
  const auto clip = Ramp(kRate / 4);
  {
    SdlSoundDevice device;
    ASSERT_TRUE(device.Open()) << device.problem();
    device.PlayToEnd(NativeWav(clip), Fallback::Silent);
    EXPECT_EQ(device.QueuedBytes(), 0u);
  }
  EXPECT_TRUE(Contains(disk.Samples(), clip));
}

// The volume scales every sample the device plays: at a quarter and a sixteenth of full, the
// samples the disk driver wrote are the clip's divided by 4 and by 16, and the peaks in the ratio.
TEST(SdlSoundDeviceTest, VolumeScalesTheSamplesPlayed) {
  std::vector<int16_t> clip;
  for (int i = 0; i < kRate / 10; ++i) clip.push_back(static_cast<int16_t>((i % 50 < 25 ? 1 : -1) * 16 * (i % 1000)));
  const auto peak = [](const std::vector<int16_t>& samples) {
    int most = 0;
    for (int16_t s : samples) most = std::max(most, std::abs(static_cast<int>(s)));
    return most;
  };
  std::vector<int> peaks;
  for (const float gain : {1.0f, 0.25f, 0.0625f}) {
    SCOPED_TRACE(gain);
    DiskCapture disk;
    {
      SdlSoundDevice device;
      ASSERT_TRUE(device.Open()) << device.problem();
      device.SetGain(gain);
      device.PlayToEnd(NativeWav(clip), Fallback::Silent);
    }
    std::vector<int16_t> expected;
    for (int16_t s : clip) expected.push_back(static_cast<int16_t>(s * gain));
    EXPECT_TRUE(Contains(disk.Samples(), expected));
    peaks.push_back(peak(disk.Samples()));
  }
  EXPECT_EQ(peaks[0], 16 * 999);
  EXPECT_EQ(peaks[0], 4 * peaks[1]);
  EXPECT_EQ(peaks[0], 16 * peaks[2]);
}

// An asynchronous play returns while the sound is still waiting to be played.
TEST(SdlSoundDeviceTest, PlayAsyncReturnsAtOnce) {
  testing::UseDummyAudio();
  SdlSoundDevice device;
  ASSERT_TRUE(device.Open()) << device.problem();
  const auto clip = Ramp(kRate);  // a second
  device.PlayAsync(NativeWav(clip), Fallback::Silent);
  EXPECT_GT(device.QueuedBytes(), clip.size());  // more than half of its bytes still queued
}

// A new sound cuts off the one playing: the second is heard whole, the first is not.
TEST(SdlSoundDeviceTest, NewSoundCutsOffTheOld) {
  DiskCapture disk;
  const auto first = Ramp(kRate, 7, 5);
  const auto second = Ramp(kRate / 5, 2, 3);
  {
    SdlSoundDevice device;
    ASSERT_TRUE(device.Open()) << device.problem();
    device.PlayAsync(NativeWav(first), Fallback::Silent);
    device.PlayToEnd(NativeWav(second), Fallback::Silent);
  }
  const auto written = disk.Samples();
  EXPECT_TRUE(Contains(written, second));
  EXPECT_FALSE(Contains(written, first));
}

// An image that cannot be played sounds the game's chime when a default is allowed, and nothing
// otherwise.
TEST(SdlSoundDeviceTest, UnplayableImageFallsBackToTheChimeOrSilence) {
  const std::string damaged = NativeWav(Ramp(100)).substr(0, 60);
  struct Case {
    const char* name;
    std::string image;
    Fallback fallback;
    bool chime;
  };
  const Case cases[] = {
      {"empty, default", "", Fallback::DefaultSound, true},
      {"damaged, default", damaged, Fallback::DefaultSound, true},
      {"empty, silent", "", Fallback::Silent, false},
      {"damaged, silent", damaged, Fallback::Silent, false},
  };
  const auto chime = MakeDefaultChime(kRate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiskCapture disk;
    {
      SdlSoundDevice device;
      ASSERT_TRUE(device.Open()) << device.problem();
      device.PlayToEnd(c.image, c.fallback);
    }
    const auto written = disk.Samples();
    if (c.chime) {
      EXPECT_TRUE(Contains(written, chime));
    } else {
      EXPECT_TRUE(AllSilent(written));
    }
  }
}

// Closing the program ends a wait at once, and a play to the end started while closing does
// not wait at all.
TEST(SdlSoundDeviceTest, ClosingEndsTheWait) {
  testing::UseDummyAudio();
  const std::string long_sound = NativeWav(Ramp(kRate * 5));
  for (int closeAfter : {0, 3}) {
    SCOPED_TRACE(closeAfter);
    int checks = 0;
    CountingSleeper sleeper;
    SdlSoundDevice device([&] { return ++checks > closeAfter; }, sleeper.Make());
    ASSERT_TRUE(device.Open()) << device.problem();
    device.PlayToEnd(long_sound, Fallback::Silent);
    EXPECT_LT(sleeper.calls, std::max(closeAfter, 1));
    if (closeAfter == 0) {
      EXPECT_EQ(device.QueuedBytes(), 0u);  // nothing is started on the way out
    } else {
      EXPECT_GT(device.QueuedBytes(), 0u);  // returned long before the sound could end
    }
  }
}

// Without any audio driver the device stays closed and every play returns at once.
TEST(SdlSoundDeviceTest, WithoutAudioEveryPlayReturnsAtOnce) {
  testing::UseNoAudio();
  int checks = 0;
  CountingSleeper sleeper;
  SdlSoundDevice device([&] { return ++checks > 1000; }, sleeper.Make());
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.problem().empty());
  const std::string sound = NativeWav(Ramp(kRate * 2));
  for (Fallback fallback : {Fallback::Silent, Fallback::DefaultSound}) {
    device.PlayAsync(sound, fallback);
    device.PlayToEnd(sound, fallback);
    device.PlayToEnd("", fallback);
  }
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(sleeper.calls, 0);
  EXPECT_EQ(device.QueuedBytes(), 0u);
}

// The output opens with the first sound and closes once nothing has played for the quiet time,
// so that nothing wakes while the game is silent; the sound that opens it again is heard whole.
TEST(SdlSoundDeviceTest, OutputIsOpenOnlyWhileSoundsPlay) {
  DiskCapture disk;
  constexpr uint32_t kQuietMs = 60;
  const auto second = Ramp(kRate / 10, 5, 2);
  {
    std::vector<uint32_t> asked;
    SdlSoundDevice device;
    device.SetQuietCheck([&](uint32_t ms) { asked.push_back(ms); }, kQuietMs);
    EXPECT_FALSE(device.IsOpen());
    device.PlayAsync("", Fallback::Silent);  // nothing to play opens nothing
    EXPECT_FALSE(device.IsOpen());
    EXPECT_TRUE(asked.empty());

    device.PlayToEnd(NativeWav(Ramp(kRate / 10, 3, 4)), Fallback::Silent);
    ASSERT_TRUE(device.IsOpen()) << device.problem();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_GE(asked[0], kQuietMs);
    // Too early: it stays open and asks again for the rest of the quiet time.
    device.CloseIfQuiet();
    EXPECT_TRUE(device.IsOpen());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_GE(asked[1], 1u);
    EXPECT_LE(asked[1], kQuietMs);
    SDL_Delay(kQuietMs + 20);
    device.CloseIfQuiet();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(asked.size(), 2u);

    device.PlayToEnd(NativeWav(second), Fallback::Silent);
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(asked.size(), 3u);
  }
  // The disk driver's file starts afresh with each opening: it holds the second sound, whole.
  EXPECT_TRUE(Contains(disk.Samples(), second));
}

struct Conversion {
  const char* name;
  uint16_t channels;
  uint32_t rate;
  uint16_t bits;
  std::string frameBytes;  // one frame, repeated through the clip
  int16_t expected;        // the level it converts to
};

// Every shipped layout converts to the device's format at its full length, at the right level
// (8-bit samples are unsigned around 128, stereo is averaged).
TEST(SdlSoundDeviceTest, ConversionKeepsTheWholeClipAndItsLevel) {
  const Conversion cases[] = {
      {"16-bit mono 44100", 1, 44100, 16, Pcm16({8000}), 8000},
      {"16-bit mono 22050", 1, 22050, 16, Pcm16({8000}), 8000},
      {"16-bit stereo 22050", 2, 22050, 16, Pcm16({6000, 2000}), 4000},
      {"8-bit mono 11025", 1, 11025, 8, "\xC0", 16384},
      {"8-bit stereo 8000", 2, 8000, 8, std::string("\x40\x40", 2), -16384},
      {"16-bit mono 48000", 1, 48000, 16, Pcm16({-12000}), -12000},
      {"24-bit mono 96000", 1, 96000, 24, std::string("\x00\x40\x1F", 3), 8000},
      {"24-bit stereo 44100", 2, 44100, 24, std::string("\x00\x00\x30\x00\x00\x10", 6), 8192},
      {"32-bit integer mono 192000", 1, 192000, 32, std::string("\x00\x00\x00\xD0", 4), -12288},
      {"32-bit float mono 8000", 1, 8000, 32, std::string("\x00\x00\x00\x3F", 4), 16384},
  };
  constexpr double kSeconds = 0.5;
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frames = static_cast<size_t>(c.rate * kSeconds);
    std::string samples;
    for (size_t i = 0; i < frames; ++i) samples += c.frameBytes;
    const bool isFloat = std::string_view(c.name).find("float") != std::string_view::npos;
    const WavClip clip{{c.channels, c.rate, c.bits, isFloat}, samples};
    const auto out = ConvertClip(clip, kRate, 1);
    const auto expected = static_cast<double>(kRate) * kSeconds;
    EXPECT_NEAR(static_cast<double>(out.size()), expected, 2.0);
    ASSERT_FALSE(out.empty());
    EXPECT_NEAR(out[out.size() / 2], c.expected, 200);
  }
}

// A clip of one 8-bit sample, however short, converts without touching memory it does not own.
TEST(SdlSoundDeviceTest, OneSampleClipConvertsSafely) {
  for (const uint32_t rate : {8000u, 22050u, 44100u, 192000u}) {
    const WavClip clip{{1, rate, 8, false}, std::string_view("\x90", 1)};
    const auto out = ConvertClip(clip, kRate, 1);
    EXPECT_LE(out.size(), 24u) << rate;
  }
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game_sounds.h"
#include "platform/wav_image.h"
#include "state/files/game_directory.h"

namespace brainspin {
namespace {

// Every sound the game reads, with the longest it may last.
struct Expected {
  const char* name;
  double maxSeconds;
};
constexpr Expected kSounds[] = {
    {"brnspin6.wav", 0.4}, {"brnspin7.wav", 1.0}, {"brnspin8.wav", 0.6}, {"brnspin9.wav", 0.05}, {"BRNSPIN0.WAV", 1.0},
    {"BRNSPIN1.WAV", 1.0}, {"BRNSPIN2.WAV", 1.0}, {"BRNSPIN3.WAV", 1.0}, {"BRNSPIN4.WAV", 1.0},  {"BRNSPIN5.WAV", 1.0},
    {"BRNSPINA.WAV", 2.0}, {"BRNSPINB.WAV", 2.0}, {"BRNSPINC.WAV", 2.0}, {"BRNSPIND.WAV", 2.0},  {"BRNSPINE.WAV", 2.0},
    {"BRNSPINF.WAV", 2.0}, {"BRNSPING.WAV", 2.0}, {"EXPLOREC.WAV", 2.0}, {"WONDERSD.WAV", 2.0},
};

struct Measured {
  std::string bytes;
  double seconds = 0;
  double peakDb = 0;
  double loudnessDb = 0;
  double startLevel = 0;  // largest sample of the first and last half millisecond, full scale 1
  double endLevel = 0;
};

std::vector<double> Samples(const WavClip& clip) {
  std::vector<double> out(clip.FrameCount());
  for (size_t i = 0; i < out.size(); ++i) {
    const auto lo = static_cast<unsigned char>(clip.samples[2 * i]);
    const auto hi = static_cast<unsigned char>(clip.samples[2 * i + 1]);
    out[i] = static_cast<int16_t>(lo | (hi << 8)) / 32768.0;
  }
  return out;
}

std::vector<double> Sine(double hz, double seconds, double amplitude, double rate) {
  std::vector<double> x(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < x.size(); ++i) x[i] = amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate);
  return x;
}

double MaxAbs(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
  double m = 0;
  for (auto it = from; it != to; ++it) m = std::max(m, std::abs(*it));
  return m;
}

class SynthOutputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The build's game directory, unless the test runner names another.
    const char* dir = std::getenv("BRAINSPIN_GAME_DIR");
    const GameDirectory game(dir != nullptr ? dir : BRAINSPIN_BUILT_GAME_DIR);
    for (const Expected& e : kSounds) {
      Measured m;
      m.bytes = game.ReadWholeFile(e.name);
      const WavCheck check = CheckWavImage(m.bytes);
      if (!check.ok()) continue;
      const auto x = Samples(check.clip);
      const size_t rate = check.clip.format.sampleRate;
      const auto edge = static_cast<std::ptrdiff_t>(rate / 2000);
      m.seconds = check.clip.Seconds();
      m.peakDb = 20 * std::log10(MaxAbs(x.begin(), x.end()));
      m.loudnessDb = synth::LoudnessLufs(x, static_cast<double>(rate));
      m.startLevel = MaxAbs(x.begin(), x.begin() + edge);
      m.endLevel = MaxAbs(x.end() - edge, x.end());
      measured_[e.name] = m;
    }
  }
  static inline std::map<std::string, Measured> measured_;
};

// Every file is a 16-bit mono PCM image the game's own check accepts, short enough for its event.
TEST_F(SynthOutputTest, EverySoundIsPlainPcmOfTheRightLength) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(measured_.count(e.name)) << "missing or not playable";
    const Measured& m = measured_.at(e.name);
    const WavCheck check = CheckWavImage(m.bytes);
    EXPECT_EQ(check.clip.format.channels, 1);
    EXPECT_EQ(check.clip.format.bitsPerSample, 16);
    EXPECT_TRUE(check.clip.format.sampleRate == 22050 || check.clip.format.sampleRate == 44100);
    EXPECT_GT(m.seconds, 0.005);
    EXPECT_LE(m.seconds, e.maxSeconds);
  }
}

// No sound clips or clicks: peaks stay under -1 dBFS and both ends fade to near silence.
TEST_F(SynthOutputTest, PeaksAreClearAndEndsAreQuiet) {
  for (const auto& [name, m] : measured_) {
    SCOPED_TRACE(name);
    EXPECT_LT(m.peakDb, -1.0);
    const double peak = std::pow(10.0, m.peakDb / 20);
    EXPECT_LT(m.startLevel, 0.2 * peak);
    EXPECT_LT(m.endLevel, 0.2 * peak);
  }
}

// The meter reads as the recommendation's reference does: a full-scale 1 kHz sine at -3.01 LUFS,
// the same sine an octave and more higher louder (the shelf), far below 38 Hz quieter.
TEST(LoudnessMeter, ReadsTheReferenceSines) {
  for (const double rate : {44100.0, 48000.0, 22050.0}) {
    SCOPED_TRACE(rate);
    EXPECT_NEAR(synth::LoudnessLufs(Sine(1000, 1, 1, rate), rate), -3.01, 0.05);
    EXPECT_NEAR(synth::LoudnessLufs(Sine(1000, 1, 0.1, rate), rate), -23.01, 0.05);
    EXPECT_GT(synth::LoudnessLufs(Sine(4000, 1, 1, rate), rate), -0.5);
    EXPECT_LT(synth::LoudnessLufs(Sine(20, 1, 1, rate), rate), -8.0);
  }
}

// Sounds of one kind are equally loud to the ear (within 3 dB): the machine's, the six losses,
// the wins. A low buzzer or thump is not left quieter than a bright chime.
TEST_F(SynthOutputTest, LoudnessIsMatchedWithinEachKind) {
  const std::vector<std::vector<std::string>> kinds = {
      {"brnspin6.wav", "brnspin7.wav", "brnspin8.wav", "brnspin9.wav"},
      {"BRNSPIN0.WAV", "BRNSPIN1.WAV", "BRNSPIN2.WAV", "BRNSPIN3.WAV", "BRNSPIN4.WAV", "BRNSPIN5.WAV"},
      {"BRNSPINA.WAV", "BRNSPINB.WAV", "BRNSPINC.WAV", "BRNSPIND.WAV", "BRNSPINE.WAV", "BRNSPINF.WAV", "BRNSPING.WAV",
       "EXPLOREC.WAV", "WONDERSD.WAV"}};
  for (const auto& kind : kinds) {
    double low = 0;
    double high = -200;
    for (const std::string& name : kind) {
      ASSERT_TRUE(measured_.count(name)) << name;
      low = std::min(low, measured_[name].loudnessDb);
      high = std::max(high, measured_[name].loudnessDb);
    }
    EXPECT_LE(high - low, 3.0) << kind.front() << "...";
  }
}

// Each file is a sound of its own (six different losses, a distinct set sound), the six row
// sounds are of one standing (the same length: none ranks its category), and the build wrote
// exactly what the synthesiser makes, every time the same.
TEST_F(SynthOutputTest, SoundsAreDistinctGradedAndReproducible) {
  for (auto a = measured_.begin(); a != measured_.end(); ++a) {
    for (auto b = std::next(a); b != measured_.end(); ++b)
      EXPECT_NE(a->second.bytes, b->second.bytes) << a->first << " " << b->first;
  }
  const char* rows[] = {"BRNSPINA.WAV", "BRNSPINB.WAV", "BRNSPINC.WAV", "BRNSPIND.WAV", "BRNSPINE.WAV", "BRNSPINF.WAV"};
  for (size_t i = 1; i < 6; ++i) EXPECT_NEAR(measured_[rows[i]].seconds, measured_[rows[0]].seconds, 0.05) << rows[i];
  for (const auto& sound : synth::GameSounds()) {
    SCOPED_TRACE(sound.fileName);
    const std::string once = synth::FinishSound(sound).wav;
    EXPECT_EQ(once, synth::FinishSound(sound).wav);
    EXPECT_EQ(once, measured_[sound.fileName].bytes);
  }
}

}  // namespace
}  // namespace brainspin

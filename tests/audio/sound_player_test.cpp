// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_player.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "engine/system_random.h"
#include "platform/default_chime.h"
#include "platform/sdl_sound_device.h"
#include "support/audio_env.h"
#include "support/recorder.h"
#include "support/recording_device.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;
using testing::RecordingDevice;
using testing::ScriptedRandom;
using testing::TempDir;

// The bundled files, spelled in the mixed cases they come in; contents are their own labels.
void WriteGameSounds(const TempDir& dir) {
  for (const char* name : {"brnspin6.wav", "brnspin7.wav", "brnspin8.wav", "brnspin9.wav", "BRNSPINA.WAV",
                           "brnspinb.wav", "BRNSPING.WAV", "explorec.wav"}) {
    dir.Write(name, std::string("file ") + name);
  }
  for (int n = 0; n < 6; ++n) dir.Write("BRNSPIN" + std::to_string(n) + ".WAV", "lose" + std::to_string(n));
}

struct Fixture {
  TempDir dir;
  GameState state;
  RecordingDevice device;
  ScriptedRandom random{0.5};
  bool minimised = false;
  std::unique_ptr<SoundPlayer> player;

  explicit Fixture(bool withFiles = true) {
    if (withFiles) WriteGameSounds(dir);
    state.soundName = {"", "BRNSPINA", "  BRNSPINB ", "EXPLOREC", "BRNSPIND", "BRNSPINE", "BRNSPINF", "BRNSPING"};
    player =
        std::make_unique<SoundPlayer>(state, GameDirectory(dir.path()), device, random, [this] { return minimised; });
  }
};

struct Operation {
  const char* name;
  std::function<void(SoundPlayer&)> run;
  const char* expected;  // the device request with the gate open
};

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations{
      {"coin", [](SoundPlayer& p) { p.PlayCoinSound(); }, "async file brnspin7.wav default"},
      {"tick", [](SoundPlayer& p) { p.PlayReelTick(); }, "async file brnspin9.wav silent"},
      {"stop", [](SoundPlayer& p) { p.PlayReelStop(); }, "async file brnspin6.wav silent"},
      {"lamp", [](SoundPlayer& p) { p.PlayLampSound(); }, "async file brnspin8.wav silent"},
      {"row 1", [](SoundPlayer& p) { p.PlayRowSound(1); }, "to-end file BRNSPINA.WAV default"},
      {"row 2, name padded, file in small letters", [](SoundPlayer& p) { p.PlayRowSound(2); },
       "to-end file brnspinb.wav default"},
      {"row 3, the set's own sound", [](SoundPlayer& p) { p.PlayRowSound(3); }, "to-end file explorec.wav default"},
      {"row 4, file missing", [](SoundPlayer& p) { p.PlayRowSound(4); }, "to-end <none> default"},
      {"row 7, the right answer", [](SoundPlayer& p) { p.PlayRowSound(7); }, "to-end file BRNSPING.WAV default"},
      {"row 0 names no file", [](SoundPlayer& p) { p.PlayRowSound(0); }, "to-end <none> default"},
      {"row 8 is past the table", [](SoundPlayer& p) { p.PlayRowSound(8); }, "to-end <none> default"},
      {"row -1", [](SoundPlayer& p) { p.PlayRowSound(-1); }, "to-end <none> default"},
      {"losing", [](SoundPlayer& p) { p.PlayLosingSound(); }, "to-end lose3 default"},
  };
  return operations;
}

// Each event plays its own sound, from memory or from its file, waiting or not, with the
// default chime allowed only for the sounds played from files.
TEST(SoundPlayerTest, EachEventPlaysItsSound) {
  for (const Operation& op : Operations()) {
    SCOPED_TRACE(op.name);
    Fixture f;
    op.run(*f.player);
    EXPECT_EQ(f.device.log, std::vector<std::string>{op.expected});
  }
}

// The gate: a sound plays only when the window is not minimised and Sound is "On".
TEST(SoundPlayerTest, GateRefusesEverySoundWhenOffOrMinimised) {
  struct Gate {
    bool soundOn;
    bool minimised;
    bool open;
  };
  constexpr Gate kGates[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
  for (const Gate& gate : kGates) {
    for (const Operation& op : Operations()) {
      SCOPED_TRACE(std::string(op.name) + " soundOn " + std::to_string(gate.soundOn) +
                   (gate.minimised ? " minimised" : ""));
      Fixture f;
      f.state.soundOn = gate.soundOn;
      f.minimised = gate.minimised;
      op.run(*f.player);
      EXPECT_EQ(f.device.log.size(), gate.open ? 1u : 0u);
    }
  }
}

// Every sound plays at the Volume setting, whichever it is when the sound starts.
TEST(SoundPlayerTest, EverySoundPlaysAtTheVolumeSetting) {
  for (const Operation& op : Operations()) {
    for (int16_t volume : {int16_t{2}, int16_t{0}, int16_t{4}}) {
      SCOPED_TRACE(std::string(op.name) + " volume " + std::to_string(volume));
      Fixture f;
      f.state.volumeItem = volume;
      op.run(*f.player);
      EXPECT_EQ(f.device.gain, kVolumeChoices[static_cast<size_t>(volume)].gain);
    }
  }
}

// A losing sound reseeds the game's generator on every call, and draws from it only when the
// gate lets the sound play.
TEST(SoundPlayerTest, LosingSoundReseedsEvenWhenSilent) {
  for (int soundOn : {1, 0}) {
    SCOPED_TRACE(soundOn);
    Fixture f;
    f.state.soundOn = soundOn == 1;
    for (int i = 0; i < 3; ++i) f.player->PlayLosingSound();
    EXPECT_EQ(f.random.reseeds, 3);
    EXPECT_EQ(f.random.draws, soundOn == 1 ? 3 : 0);
  }
}

// The draw picks one of six files with equal shares of [0, 1).
TEST(SoundPlayerTest, LosingSoundNameFollowsTheDraw) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "BRNSPIN0.WAV"},  {1.0 / 6 - 1e-9, "BRNSPIN0.WAV"}, {1.0 / 6 + 1e-9, "BRNSPIN1.WAV"},
      {0.5, "BRNSPIN3.WAV"},  {0.999999, "BRNSPIN5.WAV"},       {1.0, "BRNSPIN5.WAV"},
      {-0.1, "BRNSPIN0.WAV"},
  };
  for (const auto& [draw, name] : cases) EXPECT_EQ(LosingSoundName(draw), name) << draw;
}

// Over many seeded losses every one of the six losing sounds is heard, about equally often.
TEST(SoundPlayerTest, AllSixLosingSoundsOccurEvenly) {
  TempDir dir;
  WriteGameSounds(dir);
  GameState state;
  RecordingDevice device;
  SeededRandom random(20240611);
  SoundPlayer player(state, GameDirectory(dir.path()), device, random, [] { return false; });
  constexpr int kLosses = 6000;
  for (int i = 0; i < kLosses; ++i) player.PlayLosingSound();
  std::map<std::string, int> counts;
  for (const std::string& line : device.log) ++counts[line];
  ASSERT_EQ(counts.size(), 6u);
  for (int n = 0; n < 6; ++n) {
    const int count = counts["to-end lose" + std::to_string(n) + " default"];
    EXPECT_NEAR(count, kLosses / 6, kLosses / 6 / 5) << n;
  }
}

// The reel and lamp sounds are read once at start-up: later changes to their files do not reach
// the game, while the coin, row and losing files are read each time they play.
TEST(SoundPlayerTest, InMemorySoundsAreReadOnceAndFilesEachTime) {
  Fixture f;
  for (const char* name : {"brnspin6.wav", "brnspin8.wav", "brnspin9.wav", "brnspin7.wav"}) f.dir.Remove(name);
  f.dir.Write("BRNSPINA.WAV", "new row sound");
  f.player->PlayReelTick();
  f.player->PlayReelStop();
  f.player->PlayLampSound();
  f.player->PlayCoinSound();
  f.player->PlayRowSound(1);
  const std::vector<std::string> expected{"async file brnspin9.wav silent", "async file brnspin6.wav silent",
                                          "async file brnspin8.wav silent", "async <none> default",
                                          "to-end new row sound default"};
  EXPECT_EQ(f.device.log, expected);
}

// The three in-memory sounds are read when the player is made and converted once each, when
// first played: frame after frame of reel ticks only queues the samples made then, and they are
// the file's own.
TEST(SoundPlayerTest, InMemorySoundsAreConvertedOnce) {
  TempDir dir;
  testing::WavFixture wav;
  const auto clip = testing::Ramp(SdlSoundDevice::kSampleRate / 50);
  wav.samples = testing::Pcm16(clip);
  dir.Write("brnspin9.wav", wav.Image());
  struct CountingDevice final : SoundDevice {
    SdlSoundDevice real;
    int prepared = 0;
    int converting = 0;  // plays that had to check and convert an image
    int firstPlays = 0;  // prepared sounds played before they held samples
    std::vector<int16_t> lastSamples;
    void PlayAsync(std::string_view image, Fallback fallback) override {
      ++converting;
      real.PlayAsync(image, fallback);
    }
    void PlayToEnd(std::string_view image, Fallback fallback) override {
      ++converting;
      real.PlayToEnd(image, fallback);
    }
    PreparedSound Prepare(std::string_view image) override {
      ++prepared;
      return real.Prepare(image);
    }
    void PlayPrepared(const PreparedSound& sound, Fallback fallback) override {
      if (!sound.samples) ++firstPlays;
      real.PlayPrepared(sound, fallback);
      lastSamples = sound.samples.value_or(std::vector<int16_t>{});
    }
  };
  testing::UseDummyAudio();
  GameState state;
  ScriptedRandom random;
  CountingDevice device;
  SoundPlayer player(state, GameDirectory(dir.path()), device, random, [] { return false; });
  EXPECT_EQ(device.prepared, 3);
  for (int frame = 0; frame < 300; ++frame) player.PlayReelTick();
  player.PlayReelStop();
  player.PlayLampSound();
  EXPECT_EQ(device.prepared, 3);
  EXPECT_EQ(device.converting, 0);
  EXPECT_EQ(device.firstPlays, 3);  // each sound converted once, when first played
  player.PlayReelTick();
  EXPECT_EQ(device.lastSamples, clip);
}

// Missing files at start-up: the reels and the lamp stay silent, with no default chime.
TEST(SoundPlayerTest, MissingAnimationSoundsStaySilent) {
  Fixture f(false);
  f.player->PlayReelTick();
  f.player->PlayReelStop();
  f.player->PlayLampSound();
  const std::vector<std::string> expected(3, "async <none> silent");
  EXPECT_EQ(f.device.log, expected);
}

// Over the real device: a missing "brnspin9.wav" rolls the reels in silence, and a missing
// "brnspin7.wav" sounds the default chime on every bet.
TEST(SoundPlayerTest, MissingFilesOverTheRealDevice) {
  testing::UseDummyAudio();
  TempDir dir;
  GameState state;
  ScriptedRandom random;
  SdlSoundDevice device;
  ASSERT_TRUE(device.Open()) << device.problem();
  SoundPlayer player(state, GameDirectory(dir.path()), device, random, [] { return false; });
  for (int frame = 0; frame < 5; ++frame) {
    player.PlayReelTick();
    EXPECT_EQ(device.QueuedBytes(), 0u);
  }
  // Each bet starts the chime afresh: the queue is then all but full again, though the one
  // before has been playing for a tenth of a second.
  const size_t chimeBytes = MakeDefaultChime(SdlSoundDevice::kSampleRate).size() * sizeof(int16_t);
  const size_t twoBuffers = 2u * SdlSoundDevice::kBufferFrames * sizeof(int16_t);
  for (int bet = 0; bet < 3; ++bet) {
    player.PlayCoinSound();
    EXPECT_GT(device.QueuedBytes(), chimeBytes - twoBuffers) << bet;
    SDL_Delay(100);
  }
}

// The whole road from the row's file to the device: the samples the disk driver wrote are the
// file's own, complete, by the time the win sound returns.
TEST(SoundPlayerTest, RowSoundFileReachesTheDeviceWhole) {
  TempDir dir;
  testing::WavFixture wav;
  const auto clip = testing::Ramp(SdlSoundDevice::kSampleRate / 5);
  wav.samples = testing::Pcm16(clip);
  dir.Write("brnspina.wav", wav.Image());
  GameState state;
  state.soundName[1] = "BRNSPINA";
  ScriptedRandom random;
  testing::DiskCapture disk;
  {
    SdlSoundDevice device;
    ASSERT_TRUE(device.Open()) << device.problem();
    SoundPlayer player(state, GameDirectory(dir.path()), device, random, [] { return false; });
    player.PlayRowSound(1);
  }
  const auto written = disk.Samples();
  EXPECT_NE(std::search(written.begin(), written.end(), clip.begin(), clip.end()), written.end());
}

// Without any audio device, every operation returns at once: nothing waits or sleeps.
TEST(SoundPlayerTest, WithoutADeviceNothingWaits) {
  testing::UseNoAudio();
  Fixture f;
  int sleeps = 0;
  SdlSoundDevice device({}, [&](uint32_t) { ++sleeps; });
  ASSERT_FALSE(device.Open());
  SoundPlayer player(f.state, GameDirectory(f.dir.path()), device, f.random, [] { return false; });
  for (const Operation& op : Operations()) op.run(player);
  EXPECT_EQ(sleeps, 0);
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_sounds.h"

#include <array>
#include <cmath>

#include "state/files/bundled_sets.h"
#include "state/files/sound_files.h"
#include "wav_writer.h"

namespace brainspin::synth {

namespace {

// The sound a bundled set brings of its own (state/files/bundled_sets.h says which row it is for).
Signal (*OwnRowSound(SymbolSet set))() {
  switch (set) {
    case SymbolSet::Explore:
      return InventionZapDing;  // the inventor's machine, for its inventions row
    case SymbolSet::Wonders:
      return ThunderThenRainbow;  // the weather, for its weather row
    case SymbolSet::General:
    case SymbolSet::Default:
      break;
  }
  return nullptr;  // a row sound in the table that no function makes: brainspin-synth stops
}

}  // namespace

const std::vector<GameSound>& GameSounds() {
  using namespace sound_files;
  static const std::vector<GameSound> sounds = [] {
    const auto row = [](const std::string& prefix, char letter) { return RowSound(prefix, letter) + kExtension; };
    std::vector<GameSound> all{
        {kReelStop, ReelStopClunk},
        {kCoin, CoinDrop},
        {kLamp, LampChime},
        {kReelTick, ReelTick},
    };
    const std::array<Signal (*)(), kLosingCount> losing = {LosingWahWah, LosingSlideWhistle, LosingThreeSteps,
                                                           LosingBuzzer, LosingSadMallets,   LosingSinkingBoing};
    for (int i = 0; i < kLosingCount; ++i) all.push_back({Losing(i), losing[static_cast<size_t>(i)]});
    const std::array<Signal (*)(), kRowLetters.size()> rows = {WinRow1, WinRow2, WinRow3, WinRow4, WinRow5, WinRow6};
    for (size_t i = 0; i < rows.size(); ++i) all.push_back({row(kGamePrefix, kRowLetters[i]), rows[i]});
    all.push_back({row(kGamePrefix, kRightAnswerLetter), RightAnswer});
    // The bundled sets' own row sounds.
    for (const BundledSet& set : kBundledSets) {
      if (set.ownRowSound != 0) all.push_back({row(set.stem, set.ownRowSound), OwnRowSound(set.symbols)});
    }
    return all;
  }();
  return sounds;
}

bool FinishedSound::InRange() const {
  // The peak must lie strictly below its limit, while the loudness may differ from the target in
  // either direction by up to the tolerance, inclusive.
  return peakDb < kPeakLimitDb && std::abs(loudnessLufs - kLoudnessLufs) <= kLoudnessTolerance;
}

FinishedSound FinishSound(const GameSound& sound) {
  const std::vector<int16_t> samples = Finish(sound.make(), kLoudnessLufs, kCeilingDb);
  // Measured as written: the 16-bit samples, not the signal before rounding.
  Signal played(samples.size());
  // Scales 16-bit samples to the range from -1 to just under 1: 16384 becomes 0.5.
  for (size_t i = 0; i < samples.size(); ++i) played[i] = samples[i] / 32768.0;
  FinishedSound f;
  f.wav = EncodeWav(samples, kSampleRate);
  f.seconds = Seconds(played);
  f.peakDb = PeakDb(played);
  f.loudnessLufs = LoudnessLufs(played);
  return f;
}

}  // namespace brainspin::synth

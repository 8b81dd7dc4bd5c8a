// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_sounds.h"

#include <cmath>

#include "wav_writer.h"

namespace brainspin::synth {

const std::vector<GameSound>& GameSounds() {
  static const std::vector<GameSound> sounds{
      {"brnspin6.wav", ReelStopClunk},
      {"brnspin7.wav", CoinDrop},
      {"brnspin8.wav", LampChime},
      {"brnspin9.wav", ReelTick},
      {"BRNSPIN0.WAV", LosingWahWah},
      {"BRNSPIN1.WAV", LosingSlideWhistle},
      {"BRNSPIN2.WAV", LosingThreeSteps},
      {"BRNSPIN3.WAV", LosingBuzzer},
      {"BRNSPIN4.WAV", LosingSadMallets},
      {"BRNSPIN5.WAV", LosingSinkingBoing},
      {"BRNSPINA.WAV", WinRow1},
      {"BRNSPINB.WAV", WinRow2},
      {"BRNSPINC.WAV", WinRow3},
      {"BRNSPIND.WAV", WinRow4},
      {"BRNSPINE.WAV", WinRow5},
      {"BRNSPINF.WAV", WinRow6},
      {"BRNSPING.WAV", RightAnswer},
      {"EXPLOREC.WAV", InventionZapDing},
      {"WONDERSD.WAV", ThunderThenRainbow},
  };
  return sounds;
}

bool FinishedSound::InRange() const {
  return peakDb < kPeakLimitDb && std::abs(loudnessLufs - kLoudnessLufs) <= kLoudnessTolerance;
}

FinishedSound FinishSound(const GameSound& sound) {
  const std::vector<int16_t> samples = Finish(sound.make(), kLoudnessLufs, kCeilingDb);
  // Measured as written: the 16-bit samples, not the signal before rounding.
  Signal played(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) played[i] = samples[i] / 32768.0;
  FinishedSound f;
  f.wav = EncodeWav(samples, kSampleRate);
  f.seconds = Seconds(played);
  f.peakDb = PeakDb(played);
  f.loudnessLufs = LoudnessLufs(played);
  return f;
}

}  // namespace brainspin::synth

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace brainspin::synth {

// One sound the game plays, under the file name it reads.
struct GameSound {
  std::string fileName;
  Signal (*make)();
};

// Every sound of the game, in the order they are written.
const std::vector<GameSound>& GameSounds();

// Every sound is matched to this loudness (LoudnessLufs) and kept clear of full scale; a finished
// sound further than kLoudnessTolerance from it, or with a peak at kPeakLimitDb or above, is a
// fault of the synthesiser.
constexpr double kLoudnessLufs = -16.0;
constexpr double kCeilingDb = -1.5;
constexpr double kLoudnessTolerance = 1.5;
constexpr double kPeakLimitDb = -1.0;

// A finished sound as the game will play it, measured.
struct FinishedSound {
  std::string wav;  // the file's bytes: the same on every run, since all noise is seeded
  double seconds = 0;
  double peakDb = 0;
  double loudnessLufs = 0;
  bool InRange() const;
};

FinishedSound FinishSound(const GameSound& sound);

// The machine: reel stop, coin drop, lamp chime, reel tick.
Signal ReelStopClunk();
Signal CoinDrop();
Signal LampChime();
Signal ReelTick();

// The six losing sounds, 0 to 5.
Signal LosingWahWah();
Signal LosingSlideWhistle();
Signal LosingThreeSteps();
Signal LosingBuzzer();
Signal LosingSadMallets();
Signal LosingSinkingBoing();

// The pay-table rows 1 to 6, grandest first; the right answer; the EXPLORE set's invention; the
// WONDERS set's weather.
Signal WinRow1();
Signal WinRow2();
Signal WinRow3();
Signal WinRow4();
Signal WinRow5();
Signal WinRow6();
Signal RightAnswer();
Signal InventionZapDing();
Signal ThunderThenRainbow();

}  // namespace brainspin::synth

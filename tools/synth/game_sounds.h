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

// Every sound is matched to this loudness (LoudnessDb) and kept clear of full scale.
constexpr double kLoudnessDb = -16.0;
constexpr double kCeilingDb = -1.5;

// The finished WAV file of a sound: the same bytes on every run, since all noise is seeded.
std::string MakeSoundFile(const GameSound& sound);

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
Signal LosingWompWomp();

// The pay-table rows 1 to 6, grandest first; the right answer; the EXPLORE set's invention.
Signal WinRow1();
Signal WinRow2();
Signal WinRow3();
Signal WinRow4();
Signal WinRow5();
Signal WinRow6();
Signal RightAnswer();
Signal InventionZapDing();

}  // namespace brainspin::synth

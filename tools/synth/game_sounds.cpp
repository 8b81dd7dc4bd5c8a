#include "game_sounds.h"

#include "wav_writer.h"

namespace brainspin::synth {

const std::vector<GameSound>& GameSounds() {
  static const std::vector<GameSound> sounds{
      {"brnspin6.wav", ReelStopClunk},    {"brnspin7.wav", CoinDrop},     {"brnspin8.wav", LampChime},
      {"brnspin9.wav", ReelTick},         {"BRNSPIN0.WAV", LosingWahWah}, {"BRNSPIN1.WAV", LosingSlideWhistle},
      {"BRNSPIN2.WAV", LosingThreeSteps}, {"BRNSPIN3.WAV", LosingBuzzer}, {"BRNSPIN4.WAV", LosingSadMallets},
      {"BRNSPIN5.WAV", LosingWompWomp},   {"BRNSPINA.WAV", WinRow1},      {"BRNSPINB.WAV", WinRow2},
      {"BRNSPINC.WAV", WinRow3},          {"BRNSPIND.WAV", WinRow4},      {"BRNSPINE.WAV", WinRow5},
      {"BRNSPINF.WAV", WinRow6},          {"BRNSPING.WAV", RightAnswer},  {"EXPLOREC.WAV", InventionZapDing},
  };
  return sounds;
}

std::string MakeSoundFile(const GameSound& sound) {
  return EncodeWav(Finish(sound.make(), kLoudnessDb, kCeilingDb), kSampleRate);
}

}  // namespace brainspin::synth

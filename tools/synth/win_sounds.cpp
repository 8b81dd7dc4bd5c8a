// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "game_sounds.h"

namespace brainspin::synth {
namespace {

// How grand a win sounds: a rising run of notes, then a held chord, with bell sparkles over it.
struct Fanfare {
  std::vector<double> run;    // MIDI notes played one after the other
  double step = 0.09;         // seconds between the notes of the run
  std::vector<double> chord;  // MIDI notes of the final chord
  double chordHeld = 0.6;
  double chordRelease = 0.2;
  int sparkles = 0;
  uint32_t seed = 1;
};

Signal BrassNote(double note, double held, double release, double level = 1) {
  const Tone tone{.frequency = Midi(note),
                  .held = held,
                  .envelope = {0.025, 0.08, 0.75, release},
                  .partials = BrassPartials(10),
                  .vibratoHz = 5,
                  .vibratoCents = 8};
  Signal out = Render(tone);
  Scale(out, level);
  return out;
}

Signal MalletNote(double note, double held, double release) {
  return Render(Tone{
      .frequency = Midi(note), .held = held, .envelope = {0.002, 0.06, 0.7, release}, .partials = MalletPartials()});
}

Signal BellNote(double note, double held, double release) {
  return Render(
      Tone{.frequency = Midi(note), .held = held, .envelope = {0.002, 0.05, 0.9, release}, .partials = BellPartials()});
}

// Bell pings at seeded places and pitches over a stretch, thinning out towards its end.
void AddSparkles(Signal& out, double from, double seconds, int count, uint32_t seed) {
  constexpr double kPentatonic[] = {84, 86, 88, 91, 93, 96};
  uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state % 10000) / 10000.0;
  };
  for (int i = 0; i < count; ++i) {
    const double where = next();
    const double at = from + seconds * where * where;
    const auto pick = static_cast<size_t>(next() * 6) % 6;
    MixAt(out, BellNote(kPentatonic[pick], 0.2, 0.1), at, 0.12);
  }
}

Signal MakeFanfare(const Fanfare& f) {
  Signal out;
  double at = 0;
  for (double note : f.run) {
    MixAt(out, BrassNote(note, f.step * 0.9, 0.05, 0.8), at);
    MixAt(out, MalletNote(note + 12, f.step, 0.08), at, 0.3);
    at += f.step;
  }
  const double voices = static_cast<double>(f.chord.size());
  for (double note : f.chord) MixAt(out, BrassNote(note, f.chordHeld, f.chordRelease, 1.6 / voices), at);
  MixAt(out, BellNote(f.chord.back() + 12, f.chordHeld * 0.7, f.chordRelease), at, 0.25);
  AddSparkles(out, at, f.chordHeld, f.sparkles, f.seed);
  return out;
}

}  // namespace

// The six row sounds are equals: in Slot and Trivia the rows pay nearly alike, so no sound may
// rank one category above another. Each is a four-note run into a held chord of the same length,
// with the same shower of bells; they differ in key, in the shape of the run and in the rhythm.
Signal WinRow1() {
  return MakeFanfare({.run = {60, 64, 67, 72},
                      .step = 0.09,
                      .chord = {48, 60, 64, 67, 72},
                      .chordHeld = 0.7,
                      .chordRelease = 0.2,
                      .sparkles = 4,
                      .seed = 11});
}

Signal WinRow2() {
  return MakeFanfare({.run = {62, 69, 66, 74},
                      .step = 0.09,
                      .chord = {50, 62, 66, 69, 74},
                      .chordHeld = 0.7,
                      .chordRelease = 0.2,
                      .sparkles = 4,
                      .seed = 12});
}

Signal WinRow3() {
  return MakeFanfare({.run = {77, 72, 69, 77},
                      .step = 0.09,
                      .chord = {53, 65, 69, 72, 77},
                      .chordHeld = 0.7,
                      .chordRelease = 0.2,
                      .sparkles = 4,
                      .seed = 23});
}

Signal WinRow4() {
  return MakeFanfare({.run = {67, 67, 71, 74},
                      .step = 0.09,
                      .chord = {55, 67, 71, 74, 79},
                      .chordHeld = 0.7,
                      .chordRelease = 0.2,
                      .sparkles = 4,
                      .seed = 14});
}

Signal WinRow5() {
  return MakeFanfare({.run = {57, 61, 64, 61},
                      .step = 0.09,
                      .chord = {45, 57, 61, 64, 69},
                      .chordHeld = 0.7,
                      .chordRelease = 0.2,
                      .sparkles = 4,
                      .seed = 15});
}

Signal WinRow6() {
  return MakeFanfare({.run = {70, 65, 62, 70},
                      .step = 0.09,
                      .chord = {46, 58, 62, 65, 70},
                      .chordHeld = 0.7,
                      .chordRelease = 0.2,
                      .sparkles = 4,
                      .seed = 16});
}

// The right answer: a short brass chord that resolves into a long one, "ta-da", with a splash.
Signal RightAnswer() {
  Signal out;
  for (double note : {67.0, 71.0, 74.0}) MixAt(out, BrassNote(note, 0.12, 0.05, 0.5), 0);
  for (double note : {60.0, 64.0, 67.0, 72.0}) MixAt(out, BrassNote(note, 0.72, 0.25, 0.4), 0.2);
  MixAt(out, BellNote(84, 0.5, 0.2), 0.2, 0.25);
  MixAt(out, BellNote(88, 0.45, 0.2), 0.23, 0.18);
  Signal splash = Noise(0.6, 4242);
  HighPass(splash, 5000);
  ExpDecay(splash, 7);
  MixAt(out, splash, 0.2, 0.12);
  return out;
}

// The EXPLORE set's sound for its third row: an inventor's machine warbling up to a spark, then
// the bright ding of an idea.
Signal InventionZapDing() {
  Signal out;
  const Tone zap{.frequency = 180,
                 .endFrequency = 2600,
                 .held = 0.3,
                 .envelope = {0.005, 0.05, 0.8, 0.04},
                 .partials = {{1, 1, 0}, {2, 0.4, 0}, {3, 0.25, 0}},
                 .vibratoHz = 38,
                 .vibratoCents = 80};
  MixAt(out, Render(zap), 0, 0.8);
  Signal crackle = Noise(0.3, 1717);
  HighPass(crackle, 3000);
  Tremolo(crackle, 60, 0.8);
  MixAt(out, crackle, 0.02, 0.15);
  MixAt(out, BellNote(88, 0.7, 0.1), 0.36);
  MixAt(out, BellNote(95, 0.6, 0.1), 0.38, 0.35);
  return out;
}

// The WONDERS set's sound for its fourth row, the weather: a roll of thunder over pattering rain,
// then the sun comes out in a rising run of bells.
Signal ThunderThenRainbow() {
  Signal out;
  Signal thunder = Noise(0.75, 2718);
  LowPass(thunder, 160);
  LowPass(thunder, 160);
  Tremolo(thunder, 7, 0.6);
  ExpDecay(thunder, 3.5);
  MixAt(out, thunder, 0, 3.0);
  Signal crack = Noise(0.12, 3141);
  HighPass(crack, 1200);
  ExpDecay(crack, 30);
  MixAt(out, crack, 0.01, 0.5);
  Signal rain = Noise(0.7, 1618);
  HighPass(rain, 4000);
  Tremolo(rain, 23, 0.7);
  ExpDecay(rain, 2.5);
  MixAt(out, rain, 0.1, 0.12);
  double at = 0.36;
  for (const double note : {72.0, 74.0, 76.0, 79.0, 81.0, 84.0}) {
    MixAt(out, BellNote(note, 0.16, 0.18), at, 0.3);
    at += 0.06;
  }
  MixAt(out, BellNote(88, 0.32, 0.22), at, 0.3);
  return out;
}

}  // namespace brainspin::synth

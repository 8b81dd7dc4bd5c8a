// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>

#include "game_sounds.h"

namespace brainspin::synth {
namespace {

// A filter that opens and closes once over `seconds`: the mouth of a muted trumpet.
void Wah(Signal& signal, double seconds, double closedHz, double openHz) {
  SweptLowPass(
      signal,
      [=](double t) {
        return closedHz + (openHz - closedHz) * std::sin(std::numbers::pi * std::min(1.0, t / seconds));
      },
      0.55);
}

}  // namespace

// The sad trombone: two muted notes a semitone apart, the second sagging and wobbling.
Signal LosingWahWah() {
  Signal out;
  Tone first{.frequency = Midi(55), .held = 0.28, .envelope = {0.02, 0.06, 0.85, 0.06}, .partials = BrassPartials(14)};
  Signal a = Render(first);
  Wah(a, 0.34, 300, 1900);
  Tone second{.frequency = Midi(54),
              .endFrequency = Midi(52.6),
              .held = 0.5,
              .envelope = {0.02, 0.08, 0.85, 0.1},
              .partials = BrassPartials(14),
              .vibratoHz = 5.5,
              .vibratoCents = 30};
  Signal b = Render(second);
  Wah(b, 0.6, 250, 1700);
  MixAt(out, a, 0);
  MixAt(out, b, 0.34);
  return out;
}

// A slide whistle falling from high to low with a little flutter.
Signal LosingSlideWhistle() {
  const Tone whistle{.frequency = 1150,
                     .endFrequency = 260,
                     .held = 0.7,
                     .envelope = {0.02, 0.1, 0.9, 0.12},
                     .partials = {{1, 1, 0}, {2, 0.15, 0}, {3, 0.05, 0}},
                     .vibratoHz = 7,
                     .vibratoCents = 25};
  Signal out = Render(whistle);
  LowPass(out, 5000);
  return out;
}

// Three reedy steps down, the last one drooping.
Signal LosingThreeSteps() {
  Signal out;
  const double notes[] = {60, 59, 58};
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    Tone step{.frequency = Midi(notes[i]),
              .endFrequency = last ? Midi(56) : 0,
              .held = last ? 0.4 : 0.14,
              .envelope = {0.01, 0.04, 0.8, last ? 0.12 : 0.05},
              .partials = ReedPartials(9)};
    MixAt(out, Render(step), 0.2 * i);
  }
  LowPass(out, 1800);
  return out;
}

// A game-show buzzer, twice: two detuned low saws with a rasp.
Signal LosingBuzzer() {
  Signal buzz;
  for (double frequency : {92.0, 97.0}) {
    const Tone tone{
        .frequency = frequency, .held = 0.2, .envelope = {0.005, 0.02, 0.9, 0.03}, .partials = BrassPartials(20)};
    MixAt(buzz, Render(tone), 0, 0.5);
  }
  Tremolo(buzz, 30, 0.3);
  LowPass(buzz, 1500);
  Signal out;
  MixAt(out, buzz, 0);
  MixAt(out, buzz, 0.3);
  return out;
}

// Soft mallets falling through a minor chord.
Signal LosingSadMallets() {
  Signal out;
  const double notes[] = {74, 70, 67, 62};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const Tone mallet{.frequency = Midi(notes[i]),
                      .held = last ? 0.3 : 0.14,
                      .envelope = {0.003, 0.08, 0.6, last ? 0.2 : 0.15},
                      .partials = MalletPartials()};
    MixAt(out, Render(mallet), 0.15 * i, last ? 1.0 : 0.8);
  }
  LowPass(out, 4000);
  return out;
}

// A spring that sinks: a boing wobbling fast while it falls two octaves, ending in a soft
// thud. Nothing brassy, so that it stands apart from the sad trombone.
Signal LosingSinkingBoing() {
  Signal out;
  const Tone spring{.frequency = 440,
                    .endFrequency = 110,
                    .held = 0.62,
                    .envelope = {0.004, 0.08, 0.7, 0.1},
                    .partials = {{1, 1, 0}, {2, 0.3, 2}, {3, 0.12, 4}},
                    .vibratoHz = 16,
                    .vibratoCents = 140};
  MixAt(out, Render(spring), 0);
  Signal thud = Noise(0.12, 5151);
  LowPass(thud, 220);
  ExpDecay(thud, 30);
  MixAt(out, thud, 0.66, 2.5);
  return out;
}

}  // namespace brainspin::synth

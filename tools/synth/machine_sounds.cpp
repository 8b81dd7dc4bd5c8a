// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_sounds.h"

namespace brainspin::synth {

// A heavy latch: a low thump that falls in pitch, a short click of filtered noise, and a brief
// metallic ring of the reel's frame.
Signal ReelStopClunk() {
  Signal out;
  const Tone thump{.frequency = 150,
                   .endFrequency = 55,
                   .held = 0.09,
                   .envelope = {0.002, 0.03, 0.5, 0.06},
                   .partials = {{1, 1, 18}, {2, 0.3, 30}}};
  MixAt(out, Render(thump), 0);
  Signal click = Noise(0.012, 61);
  LowPass(click, 3500);
  ExpDecay(click, 250);
  MixAt(out, click, 0, 0.8);
  const Tone ring{.frequency = 880,
                  .held = 0.05,
                  .envelope = {0.001, 0.02, 0.4, 0.05},
                  .partials = {{1, 0.3, 40}, {1.53, 0.2, 55}, {2.2, 0.1, 70}}};
  MixAt(out, Render(ring), 0.002, 0.5);
  return out;
}

// A coin dropping into the tray: bright inharmonic clinks that bounce closer and closer together
// and fade as the coin settles.
Signal CoinDrop() {
  struct Bounce {
    double at;
    double level;
    double pitch;
  };
  constexpr Bounce kBounces[] = {{0.0, 1.0, 1.0},    {0.10, 0.65, 1.01}, {0.175, 0.45, 0.99}, {0.23, 0.32, 1.0},
                                 {0.27, 0.22, 1.02}, {0.30, 0.15, 1.0},  {0.322, 0.1, 0.995}};
  Signal out;
  uint32_t seed = 701;
  for (const Bounce& bounce : kBounces) {
    const Tone clink{.frequency = 2650 * bounce.pitch,
                     .held = 0.12,
                     .envelope = {0.0008, 0.02, 0.6, 0.06},
                     .partials = {{1, 1, 18}, {1.52, 0.7, 24}, {2.13, 0.5, 30}, {2.71, 0.3, 40}, {3.33, 0.2, 55}}};
    MixAt(out, Render(clink), bounce.at, bounce.level);
    Signal tick = Noise(0.004, seed++);
    HighPass(tick, 4000);
    MixAt(out, tick, bounce.at, 0.3 * bounce.level);
  }
  return out;
}

// A bright bell with a softer fifth above, ringing down within the lamp's half-second flash.
Signal LampChime() {
  Signal out;
  const Tone low{.frequency = Midi(84), .held = 0.44, .envelope = {0.002, 0.05, 0.9, 0.06}, .partials = BellPartials()};
  const Tone high{
      .frequency = Midi(91), .held = 0.40, .envelope = {0.002, 0.05, 0.9, 0.06}, .partials = BellPartials()};
  MixAt(out, Render(low), 0);
  MixAt(out, Render(high), 0.01, 0.4);
  ExpDecay(out, 2.5);
  return out;
}

// A tiny ratchet click. It restarts three times a frame while the reels roll, so only its first
// few milliseconds are ever heard and it must not smear.
Signal ReelTick() {
  Signal out = Noise(0.02, 9);
  HighPass(out, 2500);
  ExpDecay(out, 260);
  const Tone ping{.frequency = 2200,
                  .held = 0.015,
                  .envelope = {0.0005, 0.005, 0.5, 0.005},
                  .partials = {{1, 1, 150}, {1.6, 0.5, 200}}};
  MixAt(out, Render(ping), 0, 0.7);
  return out;
}

}  // namespace brainspin::synth

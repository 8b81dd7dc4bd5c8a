// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The building blocks of the game's sounds: additive tones with envelopes, seeded noise, filters,
// and the finishing step that brings every sound to the same loudness.
namespace brainspin::synth {

constexpr int kSampleRate = 44100;

// Samples in [-1, 1] at kSampleRate.
using Signal = std::vector<double>;

size_t SamplesFor(double seconds);
double Seconds(const Signal& signal);
// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double Midi(double note);

// Attack, decay and release in seconds; sustain as a level. The release starts when the held
// part of the note ends.
struct Adsr {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.8;
  double release = 0.1;
};

// One partial of a tone: its frequency as a multiple of the fundamental, its level, and an extra
// exponential decay per second (bells lose their high partials first).
struct Partial {
  double ratio = 1;
  double level = 1;
  double decayPerSecond = 0;
};

struct Tone {
  double frequency = 440;
  double endFrequency = 0;  // when set, the pitch glides there over the held part
  double held = 0.2;        // seconds before the release
  Adsr envelope;
  std::vector<Partial> partials{{1, 1, 0}};
  double vibratoHz = 0;
  double vibratoCents = 0;
};

Signal Render(const Tone& tone);
// White noise from a fixed seed, so the output is the same on every build.
Signal Noise(double seconds, uint32_t seed);

// Adds `part` into `into` at `atSeconds`, growing `into` as needed.
void MixAt(Signal& into, const Signal& part, double atSeconds, double gain = 1);
void Scale(Signal& signal, double gain);
void ExpDecay(Signal& signal, double perSecond);
void LowPass(Signal& signal, double cutoffHz);
void HighPass(Signal& signal, double cutoffHz);
// A resonant low-pass whose cutoff follows `cutoffAt(seconds)`: the "wah" of the losing sounds.
void SweptLowPass(Signal& signal, const std::function<double(double)>& cutoffAt, double resonance);
// Amplitude tremolo.
void Tremolo(Signal& signal, double hz, double depth);

// Partial sets of the instruments.
std::vector<Partial> BellPartials();
std::vector<Partial> MalletPartials();
std::vector<Partial> BrassPartials(int harmonics);
std::vector<Partial> ReedPartials(int harmonics);

// Loudness as the ear hears it, by the K-weighting of ITU-R BS.1770 (a high shelf of about +4 dB
// above 1.7 kHz and a high-pass at 38 Hz): the loudest 400 ms (the whole sound when shorter), in
// LUFS. A full-scale 1 kHz sine reads -3.01. `rate` is the signal's sample rate.
double LoudnessLufs(const Signal& signal, double rate = kSampleRate);
double PeakDb(const Signal& signal);

// The last step of every sound: fades of a few milliseconds at both ends, loudness brought to
// `targetLufs`, peaks softly held below `ceilingDb`, and 16-bit samples.
std::vector<int16_t> Finish(Signal signal, double targetLufs, double ceilingDb);

}  // namespace brainspin::synth

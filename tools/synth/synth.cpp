// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brainspin::synth {
namespace {

// Builds sounds as arrays of doubles, measures their loudness and turns them into 16-bit samples.
// Render and Noise create signals, the filters and gain functions change them in place, and MixAt
// sums them into a longer one at a given time. Finish comes last: it fades the ends, then
// alternates SoftLimit and LoudnessLufs to settle on a gain. Filters and noise keep no state
// between calls, so each run starts from rest.
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

// The release falls from whatever level the note had reached, so a note shorter than its attack
// does not jump: with attack 0.1 and held 0.05 it fades from 0.5, not from the sustain level. The
// strict comparisons also skip a stage of zero length before it can divide by zero.
double EnvelopeAt(const Adsr& env, double t, double held) {
  auto shape = [&](double at) {
    if (at < env.attack) return at / env.attack;
    if (at < env.attack + env.decay) return 1 - (1 - env.sustain) * (at - env.attack) / env.decay;
    return env.sustain;
  };
  if (t < held) return shape(t);
  const double fromRelease = t - held;
  if (fromRelease >= env.release) return 0;
  return shape(held) * (1 - fromRelease / env.release);
}

// -200 stands in for silence, whose logarithm would be minus infinity; LoudnessLufs returns the
// same floor.
double ToDb(double level) { return level > 0 ? 20 * std::log10(level) : -200; }
double FromDb(double db) { return std::pow(10.0, db / 20); }

// The ramps shrink with short sounds so that they cannot swallow them: 20 ms of sound gets 2 ms in
// and 4 ms out, not the full 3 and 8.
void Fade(Signal& signal) {
  const double seconds = Seconds(signal);
  const size_t in = SamplesFor(std::min(0.003, seconds / 10));
  const size_t out = SamplesFor(std::min(0.008, seconds / 5));
  for (size_t i = 0; i < in && i < signal.size(); ++i) {
    const double s = std::sin(std::numbers::pi / 2 * static_cast<double>(i) / static_cast<double>(in));
    signal[i] *= s * s;
  }
  for (size_t i = 0; i < out && i < signal.size(); ++i) {
    const double s = std::sin(std::numbers::pi / 2 * static_cast<double>(i) / static_cast<double>(out));
    signal[signal.size() - 1 - i] *= s * s;
  }
}

// Straight below a knee, then bending smoothly towards the ceiling, which it never reaches.
double SoftLimit(double x, double ceiling) {
  // tanh has slope 1 at zero, so the bend joins the straight part without a corner. With a ceiling
  // of 1, an input of 1 comes out as 0.7 + 0.3 * tanh(1), about 0.93.
  const double knee = 0.7 * ceiling;
  const double size = std::abs(x);
  if (size <= knee) return x;
  const double bent = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
  return x < 0 ? -bent : bent;
}

}  // namespace

size_t SamplesFor(double seconds) { return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate)); }
double Seconds(const Signal& signal) { return static_cast<double>(signal.size()) * kDt; }
double Midi(double note) { return 440 * std::pow(2.0, (note - 69) / 12); }

Signal Render(const Tone& tone) {
  const double total = tone.held + tone.envelope.release;
  Signal out(SamplesFor(total));
  std::vector<double> phases(tone.partials.size(), 0.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) * kDt;
    double frequency = tone.frequency;
    if (tone.endFrequency > 0 && tone.held > 0) {
      const double along = std::min(1.0, t / tone.held);
      // A geometric glide, covering equal musical intervals in equal times: from 150 to 55 Hz it
      // passes about 91 Hz halfway, not 102.5.
      frequency = tone.frequency * std::pow(tone.endFrequency / tone.frequency, along);
    }
    if (tone.vibratoHz > 0)
      frequency *= std::pow(2.0, tone.vibratoCents / 1200 * std::sin(kTwoPi * tone.vibratoHz * t));
    double value = 0;
    for (size_t p = 0; p < tone.partials.size(); ++p) {
      const Partial& partial = tone.partials[p];
      const double f = frequency * partial.ratio;
      if (f >= kSampleRate / 2.0) continue;  // above what the rate can carry
      // The phase is accumulated because glide and vibrato change the frequency from sample to
      // sample; sin(2 pi f t) with a changing f would make the phase jump.
      phases[p] += kTwoPi * f * kDt;
      value += partial.level * std::exp(-partial.decayPerSecond * t) * std::sin(phases[p]);
    }
    out[i] = value * EnvelopeAt(tone.envelope, t, tone.held);
  }
  return out;
}

Signal Noise(double seconds, uint32_t seed) {
  Signal out(SamplesFor(seconds));
  // Xorshift maps zero to zero, so a zero seed would give a constant signal. From any other seed
  // the state never becomes zero.
  uint32_t state = seed == 0 ? 0x9E3779B9u : seed;
  for (double& sample : out) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    sample = static_cast<double>(state) / 2147483648.0 - 1.0;
  }
  return out;
}

// Sums are not clipped here and may pass 1; Finish sets the final level. A negative time counts as
// 0 through SamplesFor.
void MixAt(Signal& into, const Signal& part, double atSeconds, double gain) {
  const size_t start = SamplesFor(atSeconds);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
  for (size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void Scale(Signal& signal, double gain) {
  for (double& sample : signal) sample *= gain;
}

void ExpDecay(Signal& signal, double perSecond) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= std::exp(-perSecond * static_cast<double>(i) * kDt);
}

void LowPass(Signal& signal, double cutoffHz) {
  // The share of the gap to the input that is closed with each sample: about 0.39 for a cutoff of
  // 3500 Hz at 44100 samples a second.
  const double a = 1 - std::exp(-kTwoPi * cutoffHz * kDt);
  double y = 0;
  for (double& sample : signal) sample = y += a * (sample - y);
}

void HighPass(Signal& signal, double cutoffHz) {
  const double a = 1 - std::exp(-kTwoPi * cutoffHz * kDt);
  double low = 0;
  for (double& sample : signal) {
    low += a * (sample - low);
    // What remains after taking away the low-passed copy is the high part.
    sample -= low;
  }
}

// The cutoff is asked for once per sample, with the time counted from the start of this signal.
// Capping the resonance at 0.95 keeps the damping at 0.1 or more, as without damping the filter
// would ring on forever.
void SweptLowPass(Signal& signal, const std::function<double(double)>& cutoffAt, double resonance) {
  // A state-variable filter; `resonance` from 0 (none) towards 1 (ringing).
  const double damping = 2 * (1 - std::clamp(resonance, 0.0, 0.95));
  double low = 0;
  double band = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const double cutoff = std::clamp(cutoffAt(static_cast<double>(i) * kDt), 20.0, kSampleRate / 6.0);
    const double f = 2 * std::sin(std::numbers::pi * cutoff * kDt);
    low += f * band;
    const double high = signal[i] - low - damping * band;
    band += f * high;
    signal[i] = low;
  }
}

void Tremolo(Signal& signal, double hz, double depth) {
  for (size_t i = 0; i < signal.size(); ++i) {
    // The gain starts at 1 and dips to 1 - depth, so a depth of 0.8 swings between 1 and 0.2.
    signal[i] *= 1 - depth * 0.5 * (1 - std::cos(kTwoPi * hz * static_cast<double>(i) * kDt));
  }
}

std::vector<Partial> BellPartials() {
  return {{1, 1, 2.5}, {2.0, 0.55, 4}, {2.76, 0.4, 6}, {4.07, 0.2, 9}, {5.4, 0.12, 13}, {8.93, 0.05, 20}};
}

std::vector<Partial> MalletPartials() { return {{1, 1, 3}, {2, 0.35, 6}, {3, 0.15, 10}, {4, 0.07, 14}}; }

std::vector<Partial> BrassPartials(int harmonics) {
  std::vector<Partial> partials;
  for (int k = 1; k <= harmonics; ++k)
    partials.push_back({static_cast<double>(k), 1.0 / (k * (1 + 0.15 * k)), 0.4 * k});
  return partials;
}

std::vector<Partial> ReedPartials(int harmonics) {
  // Odd harmonics, as a clarinet or a buzzer.
  std::vector<Partial> partials;
  // `harmonics` is the highest harmonic number allowed, not a count: 5 gives the three partials 1,
  // 3 and 5.
  for (int k = 1; k <= harmonics; k += 2) partials.push_back({static_cast<double>(k), 1.0 / k, 0.0});
  return partials;
}

namespace {

// One second-order section, direct form I.
struct Biquad {
  // Coefficients are normalised so that the one for the current output is 1, which is why there is
  // no a0.
  double b0, b1, b2, a1, a2;
  void Run(Signal& x) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
      const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
};

// The two stages of the K-weighting for a sample rate, from the analogue parameters behind the
// recommendation's 48 kHz coefficients.
Biquad KShelf(double rate) {
  constexpr double f0 = 1681.974450955533;
  constexpr double gainDb = 3.999843853973347;
  constexpr double q = 0.7071752369554196;
  // The tangent makes up for the frequency warping of the bilinear transform, so the corner stays
  // at f0 whatever the rate.
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gainDb / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
          (1 - k / q + k * k) / a0};
}

Biquad KHighPass(double rate) {
  constexpr double f0 = 38.13547087602444;
  constexpr double q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1 + k / q + k * k;
  // The numerator stays 1, -2, 1 as in the recommendation; dividing it by a0 too would shift every
  // loudness reading.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

}  // namespace

double LoudnessLufs(const Signal& signal, double rate) {
  if (signal.empty()) return -200;
  Signal x = signal;
  KShelf(rate).Run(x);
  KHighPass(rate).Run(x);
  // A sound shorter than 400 ms is measured in a single window over its whole length; longer ones
  // are scanned in steps of 10 ms.
  const size_t window = std::min(x.size(), static_cast<size_t>(std::lround(0.4 * rate)));
  const size_t hop = std::max<size_t>(1, static_cast<size_t>(rate / 100));
  // Running sums of squares: each window's energy is the difference of two of them.
  std::vector<double> energy(x.size() + 1, 0.0);
  for (size_t i = 0; i < x.size(); ++i) energy[i + 1] = energy[i] + x[i] * x[i];
  double best = 0;
  for (size_t start = 0; start + window <= x.size(); start += hop) {
    best = std::max(best, (energy[start + window] - energy[start]) / static_cast<double>(window));
  }
  return best > 0 ? -0.691 + 10 * std::log10(best) : -200;
}

double PeakDb(const Signal& signal) {
  double peak = 0;
  for (double sample : signal) peak = std::max(peak, std::abs(sample));
  return ToDb(peak);
}

std::vector<int16_t> Finish(Signal signal, double targetLufs, double ceilingDb) {
  Fade(signal);
  const double ceiling = FromDb(ceilingDb);
  // The soft limiter lowers loud stretches a little, so measure again and correct a few times.
  Signal shaped = signal;
  double gain = FromDb(targetLufs - LoudnessLufs(signal));
  // Each round limits the untouched `signal` again, so the bending does not pile up, and only the
  // gain carries over. A result 1 dB too quiet raises the gain by a factor of about 1.12.
  for (int round = 0; round < 8; ++round) {
    for (size_t i = 0; i < signal.size(); ++i) shaped[i] = SoftLimit(gain * signal[i], ceiling);
    gain *= FromDb(targetLufs - LoudnessLufs(shaped));
  }
  std::vector<int16_t> out(shaped.size());
  // Relies on a ceiling of 0 dB or less: the samples then stay within 1 in size and the product
  // fits 16 bits.
  for (size_t i = 0; i < shaped.size(); ++i) out[i] = static_cast<int16_t>(std::lround(shaped[i] * 32767.0));
  return out;
}

}  // namespace brainspin::synth

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/default_chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brainspin {

std::vector<int16_t> MakeDefaultChime(int sampleRate) {
  // Two bell-like notes a major sixth apart (A5, then C#5 under it), each a few soft partials
  // with a quick attack and an exponential decay; the whole fades out to silence.
  struct Note {
    double startSeconds;
    double frequency;
  };
  constexpr Note kNotes[] = {{0.0, 880.0}, {0.14, 554.37}};
  constexpr double kPartials[][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.12}};
  constexpr double kSeconds = 0.45;
  constexpr double kAttackSeconds = 0.004;
  constexpr double kFadeSeconds = 0.02;
  constexpr double kLevel = 0.28;

  const auto count = static_cast<size_t>(kSeconds * sampleRate);
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double value = 0;
    for (const Note& note : kNotes) {
      const double local = t - note.startSeconds;
      if (local < 0) continue;
      const double envelope = std::min(1.0, local / kAttackSeconds) * std::exp(-local * 7.0);
      for (const auto& partial : kPartials) {
        value += envelope * partial[1] * std::sin(2 * std::numbers::pi * note.frequency * partial[0] * local);
      }
    }
    const double fade = std::min(1.0, (kSeconds - t) / kFadeSeconds);
    value = std::clamp(value * kLevel * fade, -1.0, 1.0);
    samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
  }
  return samples;
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brainspin {

// What to play when an image cannot be played: nothing, or the game's default chime.
enum class Fallback { Silent, DefaultSound };

// A sound kept ready to play, for the sounds played again and again (the reel tick three times a
// frame): a converting device converts it when first played and keeps the result with it, so
// that later plays start it without checking or converting anew.
struct PreparedSound {
  std::string image;
  // A converting device's samples, once played; empty when the image cannot be played.
  mutable std::optional<std::vector<int16_t>> samples;
};

// The one sound output of the game. One sound plays at a time: starting a sound cuts off the one
// still playing. The caller's image must stay alive only for the call; the device keeps its own
// copy of the samples.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Starts the image and returns at once.
  virtual void PlayAsync(std::string_view image, Fallback fallback) = 0;
  // Plays the image and returns when it has ended, or at once when the program is closing.
  virtual void PlayToEnd(std::string_view image, Fallback fallback) = 0;
  // Readies an image for PlayPrepared. By default the image is kept as it is.
  virtual PreparedSound Prepare(std::string_view image) { return {std::string(image), {}}; }
  // Starts a prepared sound and returns at once, as PlayAsync does.
  virtual void PlayPrepared(const PreparedSound& sound, Fallback fallback) { PlayAsync(sound.image, fallback); }
  // How loud the sounds started from now on play: their amplitude times `gain` (0 to 1).
  virtual void SetGain(float gain) { static_cast<void>(gain); }
};

}  // namespace brainspin

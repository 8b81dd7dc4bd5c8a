#pragma once

#include <string_view>

namespace brainspin {

// What to play when an image cannot be played: nothing, or the game's default chime.
enum class Fallback { Silent, DefaultSound };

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
};

}  // namespace brainspin

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace brainspin {

// The sound device over SDL's audio subsystem: one output opened at start-up in a fixed format
// (44100 Hz mono, signed 16 bits, small buffers so a new sound cuts the old one quickly). Every
// image is checked by CheckWavImage and converted in full before SDL sees it.
//
// Without an audio device (no card, no sound server) opening fails quietly and every play
// returns at once: the game plays on in silence.
class SdlSoundDevice final : public SoundDevice {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 1;
  static constexpr uint16_t kBufferFrames = 512;  // about 12 ms

  // True once the program is closing: a play to the end then returns at once.
  using ClosingCheck = std::function<bool()>;
  // Sleeps the calling thread for a number of milliseconds; SDL_Delay unless given.
  using Sleeper = std::function<void(uint32_t)>;

  explicit SdlSoundDevice(ClosingCheck closing = {}, Sleeper sleeper = {});
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  bool IsOpen() const { return device_ != 0; }
  // Why there is no sound, when IsOpen() is false.
  const std::string& problem() const { return problem_; }
  // Bytes still waiting in the queue, not yet taken by the device.
  size_t QueuedBytes() const;

  void PlayAsync(std::string_view image, Fallback fallback) override;
  void PlayToEnd(std::string_view image, Fallback fallback) override;
  // Checks and converts the image once; PlayPrepared then only queues its samples.
  PreparedSound Prepare(std::string_view image) override;
  void PlayPrepared(const PreparedSound& sound, Fallback fallback) override;

 private:
  // The device's samples of an image, or none when it cannot be played.
  static std::vector<int16_t> Convert(std::string_view image);
  bool Start(std::string_view image, Fallback fallback);
  // Queues the samples in place of what is playing (the chime, or nothing, when there are none).
  bool Queue(const std::vector<int16_t>& samples, Fallback fallback);
  void WaitForEnd();
  bool Closing() const { return closing_ && closing_(); }

  ClosingCheck closing_;
  Sleeper sleeper_;
  bool subsystemUp_ = false;
  uint32_t device_ = 0;
  std::string problem_;
  std::vector<int16_t> chime_;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace brainspin {

struct SdlAudioApi;

// The sound device over SDL's audio subsystem: one output in a fixed format (44100 Hz mono,
// signed 16 bits, small buffers so a new sound cuts the old one quickly). Every image is checked
// by CheckWavImage and converted in full before SDL sees it.
//
// The output is open only while the game makes sound: the first sound loads SDL and opens it, and
// once it has been quiet a while (kQuietCloseMs) a call of CloseIfQuiet closes it again, so that
// SDL's audio thread does not wake while nothing plays. The owner decides when that call comes (a
// timer of its event loop, asked for through the QuietCheck hook).
//
// Without an audio device (no card, no sound server) opening fails quietly, once, and every play
// returns at once: the game plays on in silence.
class SdlSoundDevice final : public SoundDevice {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 1;
  static constexpr uint16_t kBufferFrames = 512;  // about 12 ms
  // The volume of SDL's mixer at which samples play as they are (SDL_MIX_MAXVOLUME).
  static constexpr int kFullVolume = 128;

  // True once the program is closing: a play to the end then returns at once.
  using ClosingCheck = std::function<bool()>;
  // Sleeps the calling thread for a number of milliseconds; a plain sleep unless given.
  using Sleeper = std::function<void(uint32_t)>;
  // Asks for CloseIfQuiet to be called in about this many milliseconds, in place of any call
  // asked for before.
  using QuietCheck = std::function<void(uint32_t)>;
  // How long the output stays open after the last sound has ended, unless set otherwise: through
  // a spin and the next bet it is opened once.
  static constexpr uint32_t kQuietCloseMs = 3000;

  explicit SdlSoundDevice(ClosingCheck closing = {}, Sleeper sleeper = {});
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  void SetQuietCheck(QuietCheck check, uint32_t quietMs = kQuietCloseMs) {
    quietCheck_ = std::move(check);
    quietMs_ = quietMs;
  }
  // Opens the output now, unless it is open (the first sound does so itself); false when the
  // machine has none.
  bool Open();
  // Closes the output when nothing has played for the quiet time; otherwise asks to be called
  // again.
  void CloseIfQuiet();

  // True while the output is open: from the first sound until it has been quiet a while.
  bool IsOpen() const { return device_ != 0; }
  // Why there is no sound, once opening has failed.
  const std::string& problem() const { return problem_; }
  // Bytes still waiting in the queue, not yet taken by the device.
  size_t QueuedBytes() const;

  void PlayAsync(std::string_view image, Fallback fallback) override;
  void PlayToEnd(std::string_view image, Fallback fallback) override;
  // Checks and converts the image when it is first played; later plays only queue its samples.
  void PlayPrepared(const PreparedSound& sound, Fallback fallback) override;
  // SDL's mixer scales the samples as they are queued, by steps of 1/128.
  void SetGain(float gain) override;

 private:
  using Clock = std::chrono::steady_clock;
  // The device's samples of an image, or none when it cannot be played.
  static std::vector<int16_t> Convert(std::string_view image);
  // Loads SDL and starts its audio subsystem, once.
  void StartSubsystem();
  void Close();
  bool Start(std::string_view image, Fallback fallback);
  // Queues the samples in place of what is playing (the chime, or nothing, when there are none).
  bool Queue(const std::vector<int16_t>& samples, Fallback fallback);
  void WaitForEnd();
  bool Closing() const { return closing_ && closing_(); }

  const SdlAudioApi* sdl_ = nullptr;  // once the subsystem has started
  ClosingCheck closing_;
  Sleeper sleeper_;
  QuietCheck quietCheck_;
  uint32_t quietMs_ = kQuietCloseMs;
  bool subsystemUp_ = false;
  bool failed_ = false;
  uint32_t device_ = 0;
  Clock::time_point quietFrom_;  // when the last sound queued has played out
  std::string problem_;
  std::vector<int16_t> chime_;  // made when first played
  int volume_ = kFullVolume;
  std::vector<int16_t> mixed_;  // the samples at the volume, when it is below full
};

}  // namespace brainspin

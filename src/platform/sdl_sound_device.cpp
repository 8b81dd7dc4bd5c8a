// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_sound_device.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/default_chime.h"
#include "platform/sdl_audio_api.h"
#include "platform/sound_conversion.h"
#include "platform/wav_image.h"

namespace brainspin {
namespace {

// A wait is cut into slices this long, so closing the window is noticed quickly.
constexpr uint32_t kWaitSliceMs = 15;
static_assert(SdlSoundDevice::kFullVolume == SDL_MIX_MAXVOLUME);
constexpr double kBytesPerMs = SdlSoundDevice::kSampleRate * SdlSoundDevice::kChannels * sizeof(int16_t) / 1000.0;

}  // namespace

SdlSoundDevice::SdlSoundDevice(ClosingCheck closing, Sleeper sleeper)
    : closing_(std::move(closing)), sleeper_(std::move(sleeper)) {
  if (!sleeper_) sleeper_ = [](uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

SdlSoundDevice::~SdlSoundDevice() {
  Close();
  if (subsystemUp_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::StartSubsystem() {
  if (subsystemUp_ || failed_) return;
  sdl_ = SdlAudio(&problem_);
  if (sdl_ == nullptr) {
    failed_ = true;
    return;
  }
  // SDL would otherwise take over SIGINT and SIGTERM, and the game would no longer end on Ctrl+C
  // or kill: the signals would become quit events that nobody reads.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem_ = sdl_->GetError();
    failed_ = true;
    return;
  }
  subsystemUp_ = true;
}

bool SdlSoundDevice::Open() {
  if (device_ != 0) return true;
  StartSubsystem();
  if (failed_) return false;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  // No changes allowed: SDL converts to whatever the hardware wants behind the device.
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    problem_ = sdl_->GetError();
    failed_ = true;
    return false;
  }
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

void SdlSoundDevice::Close() {
  if (device_ == 0) return;
  sdl_->CloseAudioDevice(device_);
  device_ = 0;
}

void SdlSoundDevice::CloseIfQuiet() {
  if (device_ == 0) return;
  const auto closeAt = quietFrom_ + std::chrono::milliseconds(quietMs_);
  const auto now = Clock::now();
  if (sdl_->GetQueuedAudioSize(device_) == 0 && now >= closeAt) {
    Close();
    return;
  }
  if (quietCheck_) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(closeAt - now).count();
    quietCheck_(static_cast<uint32_t>(std::clamp<int64_t>(wait, 1, quietMs_)));
  }
}

size_t SdlSoundDevice::QueuedBytes() const { return device_ == 0 ? 0 : sdl_->GetQueuedAudioSize(device_); }

void SdlSoundDevice::SetGain(float gain) {
  volume_ = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * kFullVolume));
}

void SdlSoundDevice::PlayAsync(std::string_view image, Fallback fallback) { Start(image, fallback); }

void SdlSoundDevice::PlayToEnd(std::string_view image, Fallback fallback) {
  if (Closing()) return;
  if (Start(image, fallback)) WaitForEnd();
}

void SdlSoundDevice::PlayPrepared(const PreparedSound& sound, Fallback fallback) {
  if (!sound.samples) sound.samples = Convert(sound.image);
  Queue(*sound.samples, fallback);
}

std::vector<int16_t> SdlSoundDevice::Convert(std::string_view image) {
  const WavCheck check = CheckWavImage(image);
  if (!check.ok()) return {};
  return ConvertClip(check.clip, kSampleRate, kChannels);
}

bool SdlSoundDevice::Start(std::string_view image, Fallback fallback) { return Queue(Convert(image), fallback); }

bool SdlSoundDevice::Queue(const std::vector<int16_t>& converted, Fallback fallback) {
  const std::vector<int16_t>* samples = &converted;
  if (converted.empty()) {
    if (fallback == Fallback::Silent) return false;
    if (chime_.empty()) chime_ = MakeDefaultChime(kSampleRate);
    samples = &chime_;
  }
  const bool opening = device_ == 0;
  if (!Open()) return false;
  if (volume_ < kFullVolume) {
    // Mixed into silence at the volume: SDL's own scaling of each sample.
    mixed_.assign(samples->size(), 0);
    sdl_->MixAudioFormat(reinterpret_cast<Uint8*>(mixed_.data()), reinterpret_cast<const Uint8*>(samples->data()),
                         AUDIO_S16SYS, static_cast<Uint32>(samples->size() * sizeof(int16_t)), volume_);
    samples = &mixed_;
  }
  // What the device has already taken still plays out; the buffers are small, so the cut is quick.
  sdl_->ClearQueuedAudio(device_);
  const auto bytes = static_cast<Uint32>(samples->size() * sizeof(int16_t));
  if (sdl_->QueueAudio(device_, samples->data(), bytes) != 0) return false;
  // The sound plays out, and the device's last buffer after it.
  const auto frames = static_cast<int64_t>(samples->size() / kChannels) + kBufferFrames;
  const auto playMs = static_cast<uint32_t>(frames * 1000 / kSampleRate + 1);
  quietFrom_ = Clock::now() + std::chrono::milliseconds(playMs);
  // Each check asks for the next one while sounds go on playing.
  if (opening && quietCheck_) quietCheck_(playMs + quietMs_);
  return true;
}

void SdlSoundDevice::WaitForEnd() {
  while (!Closing()) {
    const Uint32 queued = sdl_->GetQueuedAudioSize(device_);
    if (queued == 0) break;
    const auto ms = static_cast<uint32_t>(std::ceil(queued / kBytesPerMs));
    sleeper_(std::clamp<uint32_t>(ms, 1, kWaitSliceMs));
  }
  // An empty queue is not the end: the device still plays the last buffer it took.
  auto remaining = static_cast<uint32_t>(std::ceil(kBufferFrames * 1000.0 / kSampleRate));
  while (remaining > 0 && !Closing()) {
    const uint32_t step = std::min(remaining, kWaitSliceMs);
    sleeper_(step);
    remaining -= step;
  }
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_player.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/wav_image.h"
#include "state/files/sound_files.h"
#include "state/rules/player_settings.h"
#include "state/rules/random_pick.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

// A sound file read whole, or why not (an absent file has no problem, only no bytes). The caps of
// the WAV check apply before the file is read, so an odd file never fills the memory.
struct SoundFile {
  std::optional<std::string> bytes;
  std::string problem;
};

SoundFile LoadSoundFile(const GameDirectory& directory, const std::string& name) {
  const auto path = directory.Find(name);
  if (!path) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec) return {std::nullopt, Tr("Sound", "the file cannot be read")};
  if (size > kMaxWavImageBytes) return {std::nullopt, Tr("Sound", "larger than the sounds the game plays")};
  auto bytes = ReadFileBytes(*path);
  if (!bytes) return {std::nullopt, Tr("Sound", "the file cannot be read")};
  return {std::move(bytes), {}};
}

// A sound file's bytes, or "" when it is absent, unreadable or too large to be a sound.
std::string ReadSoundFile(const GameDirectory& directory, const std::string& name) {
  return LoadSoundFile(directory, name).bytes.value_or(std::string{});
}

}  // namespace

SoundImages SoundImages::Read(const GameDirectory& directory) {
  return SoundImages{
      ReadSoundFile(directory, sound_files::kReelStop),
      ReadSoundFile(directory, sound_files::kLamp),
      ReadSoundFile(directory, sound_files::kReelTick),
  };
}

std::string LosingSoundName(double draw) { return sound_files::Losing(ScaleDraw(draw, sound_files::kLosingCount)); }

SoundPlayer::SoundPlayer(const GameState& state, GameDirectory directory, SoundDevice& device, RandomSource& random,
                         MinimisedCheck minimised)
    : state_(state),
      directory_(std::move(directory)),
      device_(device),
      random_(random),
      minimised_(std::move(minimised)) {
  const SoundImages images = SoundImages::Read(directory_);
  reelStop_ = device_.Prepare(images.reelStopWave);
  lamp_ = device_.Prepare(images.lampWave);
  reelTick_ = device_.Prepare(images.reelTickWave);
}

bool SoundPlayer::GateOpen() const { return !(minimised_ && minimised_()) && state_.soundOn; }

template <typename Play>
void SoundPlayer::Admit(const Play& play) {
  if (!GateOpen()) return;
  // The Volume as it is when the sound starts: the setting may have changed since the last one.
  device_.SetGain(VolumeGain(state_));
  play();
}

std::string SoundPlayer::ReadSound(const std::string& name) const { return ReadSoundFile(directory_, name); }

void SoundPlayer::PlayCoinSound() {
  Admit([this] { device_.PlayAsync(ReadSound(sound_files::kCoin), Fallback::DefaultSound); });
}

void SoundPlayer::PlayReelTick() {
  Admit([this] { device_.PlayPrepared(reelTick_, Fallback::Silent); });
}

void SoundPlayer::PlayReelStop() {
  Admit([this] { device_.PlayPrepared(reelStop_, Fallback::Silent); });
}

void SoundPlayer::PlayLampSound() {
  Admit([this] { device_.PlayPrepared(lamp_, Fallback::Silent); });
}

void SoundPlayer::PlayRowSound(int16_t row) {
  Admit([this, row] {
    // A row outside the table names no file, so it sounds like a missing one: the default chime.
    std::string image;
    if (row >= 1 && row <= kRowSoundCount) {
      const std::string& name = state_.soundName[static_cast<size_t>(row)];
      if (!Trim(name).empty()) image = ReadSound(Trim(name) + ".WAV");
    }
    device_.PlayToEnd(image, Fallback::DefaultSound);
  });
}

std::string SoundPlayer::SoundFileProblem(const std::string& fileName) {
  const SoundFile file = LoadSoundFile(directory_, fileName);
  return file.bytes ? CheckWavImage(*file.bytes).problem : file.problem;
}

void SoundPlayer::PlayLosingSound() {
  // The reseed comes first and always, also when the gate stays shut: the reel outcome shares the
  // generator, so the following spins must see the same sequence of reseeds either way.
  random_.Reseed();
  Admit([this] { device_.PlayToEnd(ReadSound(LosingSoundName(random_.Next())), Fallback::DefaultSound); });
}

}  // namespace brainspin

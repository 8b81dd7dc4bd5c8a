// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sound_device.h"
#include "state/files/game_directory.h"
#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// The three sounds of the reel and lamp animations, read into memory once at start-up so that no
// file is touched while the reels roll. A missing file leaves its image empty, and that sound
// silent.
struct SoundImages {
  std::string reelStopWave;  // "brnspin6.wav"
  std::string lampWave;      // "brnspin8.wav"
  std::string reelTickWave;  // "brnspin9.wav"

  static SoundImages Read(const GameDirectory& directory);
};

// The game's sounds over the sound device. Every play first passes the gate: the main window is
// not minimised and Sound is "On". The gate only refuses new sounds; one already playing goes on.
class SoundPlayer final : public SoundPort {
 public:
  // True while the main window is minimised.
  using MinimisedCheck = std::function<bool()>;

  // Reads the three in-memory images from `directory`. `state` (Sound setting, the set's row
  // sound names), `device` and `random` must outlive the player.
  SoundPlayer(const GameState& state, GameDirectory directory, SoundDevice& device, RandomSource& random,
              MinimisedCheck minimised);

  void PlayCoinSound() override;
  void PlayReelTick() override;
  void PlayReelStop() override;
  void PlayLampSound() override;
  void PlayRowSound(int16_t row) override;
  void PlayLosingSound() override;
  std::string SoundFileProblem(const std::string& fileName) override;

 private:
  // The gate: whether a sound may start now.
  bool GateOpen() const;
  // Runs `play` when the gate is open, with the device at the Volume setting.
  template <typename Play>
  void Admit(const Play& play);
  std::string ReadSound(const std::string& name) const;

  const GameState& state_;
  GameDirectory directory_;
  SoundDevice& device_;
  RandomSource& random_;
  MinimisedCheck minimised_;
  // The three in-memory sounds, readied once for the device.
  PreparedSound reelStop_;
  PreparedSound lamp_;
  PreparedSound reelTick_;
};

// The file name of the losing sound a draw in [0, 1) picks: "BRNSPIN0.WAV" to "BRNSPIN5.WAV".
std::string LosingSoundName(double draw);

}  // namespace brainspin

#pragma once

#include <functional>

#include "engine/spin_canvas.h"
#include "state/game.h"
#include "state/ports.h"

namespace brainspin {

// PLACEHOLDERS for the parts of the game that other areas deliver. Each does the least that keeps
// a spin running end to end; remove this file as the real pieces come in.

// The reels and lever are not drawn yet; each step only shows the screen at once.
class PlaceholderSpinCanvas final : public SpinCanvas {
 public:
  explicit PlaceholderSpinCanvas(std::function<void()> present) : present_(std::move(present)) {}
  void Copy(SpinPicture, int, int, int, int, int) override {}
  void DrawPayline() override {}
  void Present() override { present_(); }

 private:
  std::function<void()> present_;
};

// No question round yet: every win is settled at once, as in Slot Only mode.
class PlaceholderRound final : public RoundPort {
 public:
  bool AskQuestion(int16_t) override { return false; }
  void FlashLamp() override {}
};

class PlaceholderBanner final : public BannerPort {
 public:
  void StopBanner() override {}
  void EnableBannerTimer() override {}
};

// Installs the mode's tables so spins pay; the strip pictures are not painted.
class PlaceholderReels final : public ReelsPort {
 public:
  explicit PlaceholderReels(GameState& state) : state_(state) {}
  void LoadReels() override;

 private:
  GameState& state_;
};

class PlaceholderSound final : public SoundPort {
 public:
  void PlayCoinSound() override {}
  void PlayReelTick() override {}
  void PlayReelStop() override {}
  void PlayLampSound() override {}
  void PlayRowSound(int16_t) override {}
  void PlayLosingSound() override {}
};

// The window's hooks into game sets, the banner dialog and saved games. No game set is found, so
// the New Game menu keeps its "<empty>" entry; choosing it starts a new game's money (500
// credits, bonus pool 100, wagers up to $50) with the mode's reels, so the machine can be played
// before question banks are read. The banner dialog and saved games do nothing yet.
struct WindowHooks;
WindowHooks PlaceholderHooks(Game& game);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The narrow interfaces through which the rules of the game reach the world: the window, the
// sound device, the clock and chance. The app implements them over Qt and SDL; the tests implement
// them with recorders that note every call in order.
namespace brainspin {

class HistoryPort;
// The history of a game built without one: it records nothing.
HistoryPort* NoHistory();
class AnnouncePort;
AnnouncePort* NoAnnouncements();

class MessagePort {
 public:
  virtual ~MessagePort() = default;
  // A modal message box with the exclamation icon, the title, the text and a single OK.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  virtual void PlayCoinSound() = 0;            // from its file, without waiting
  virtual void PlayReelTick() = 0;             // from memory, without waiting
  virtual void PlayReelStop() = 0;             // from memory, without waiting
  virtual void PlayLampSound() = 0;            // from memory, without waiting
  virtual void PlayRowSound(int16_t row) = 0;  // from its file, to its end
  virtual void PlayLosingSound() = 0;          // a random one of six, to its end
  // Why the sound file of the game directory cannot be played; empty when it can (or is absent).
  virtual std::string SoundFileProblem(const std::string& /*fileName*/) { return {}; }
};

class DisplayPort {
 public:
  virtual ~DisplayPort() = default;
  virtual void DrawCounters() = 0;
  virtual void DrawPayValues(int16_t firstRow, int16_t lastRow, float wager) = 0;
  virtual void RefreshSpinsCaption() = 0;
  virtual void DrawCollection() = 0;
  // DrawMachine over what the window shows.
  virtual void DrawMachine() = 0;
  // Clear the window to its background and cabinet, then DrawMachine.
  virtual void ClearAndDrawMachine() = 0;
  // Ask the window to repaint itself at once; the repaint ends in DrawMachine.
  virtual void RepaintMachine() = 0;
};

class SpinAnimationPort {
 public:
  virtual ~SpinAnimationPort() = default;
  // The lever pull and the rolling reels; returns when the last reel has stopped.
  virtual void AnimateSpin() = 0;
};

class RoundPort {
 public:
  virtual ~RoundPort() = default;
  // Opens the question panel. False when the category has no question to ask (or no set is
  // loaded): the win is then settled at once, as in Slot Only mode.
  virtual bool AskQuestion(int16_t category) = 0;
  virtual void FlashLamp() = 0;
};

class MenuPort {
 public:
  virtual ~MenuPort() = default;
  // File, Options, Bank and Help; Auto Play is never locked.
  virtual void SetMenusEnabled(bool enabled) = 0;
  // The Quick Help check mark and the two hint pictures follow GameState::quickHelp.
  virtual void ShowQuickHelp(bool shown) = 0;
};

class BannerPort {
 public:
  virtual ~BannerPort() = default;
  virtual void StopBanner() = 0;
  virtual void EnableBannerTimer() = 0;
};

class ReelsPort {
 public:
  virtual ~ReelsPort() = default;
  // LoadReelsSlotOnly or LoadReelsTrivia, whichever the game mode is: installs the mode's reel
  // strips and pay table in the state and paints the strip pictures from the set's symbol sheets.
  // Does not repaint the window.
  virtual void LoadReels() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  // Uniform in [0, 1).
  virtual double Next() = 0;
  // As many draws in a row as `out` holds, the same as that many calls of Next.
  virtual void NextMany(std::span<double> out) {
    for (double& u : out) u = Next();
  }
};

// A monotonic millisecond clock. 64 bits, so it never wraps.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() = 0;
};

// How the game waits inside a handler that holds the thread.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // Let window events run until the clock reads deadlineMs (the reel loop between frames).
  // Returns at once when the window is closing.
  virtual void RunEventsOnce(int64_t deadlineMs) = 0;
  // Wait until the clock reads deadlineMs with the player's input held back until then, as if the
  // thread slept (the lever pull, the lamp flash, a sound played to its end); what the window
  // system and assistive technology ask is still answered.
  virtual void SleepUntil(int64_t deadlineMs) = 0;
  // True once the window has been closed: every wait returns at once and a running spin unwinds.
  virtual bool Closing() const = 0;
};

// Everything the rules call out to. Each pointer is set by whoever builds the game.
struct Ports {
  MessagePort* messages = nullptr;
  SoundPort* sounds = nullptr;
  DisplayPort* display = nullptr;
  SpinAnimationPort* animation = nullptr;
  RoundPort* round = nullptr;
  MenuPort* menus = nullptr;
  BannerPort* banner = nullptr;
  ReelsPort* reels = nullptr;
  RandomSource* random = nullptr;
  Clock* clock = nullptr;
  EventPump* pump = nullptr;
  HistoryPort* history = NoHistory();          // the app's records the play of each set
  AnnouncePort* announce = NoAnnouncements();  // the app's tells a screen reader the results
};

}  // namespace brainspin

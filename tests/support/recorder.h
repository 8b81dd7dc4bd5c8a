// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/model/game.h"

namespace brainspin::testing {

// Implements every port of the game and notes each call, in order, as a short line:
// "message Invalid Wager", "sound coin", "counters", "payvalues 1-6 0", "animate", "menus off"...
class Recorder final : public MessagePort,
                       public SoundPort,
                       public DisplayPort,
                       public SpinAnimationPort,
                       public RoundPort,
                       public MenuPort,
                       public BannerPort,
                       public ReelsPort {
 public:
  std::vector<std::string> log;
  std::vector<std::string> messages;  // "title|text"

  // Runs inside AnimateSpin, as if the reels were rolling: tests set the rest stops here.
  std::function<void()> onAnimate;
  // What AskQuestion answers; true opens the panel.
  bool questionAvailable = true;
  // Runs inside AskQuestion.
  std::function<void(int16_t)> onAsk;

  void Attach(Game& game);
  // The log lines that start with `prefix`.
  std::vector<std::string> Only(const std::string& prefix) const;
  void Clear() {
    log.clear();
    messages.clear();
  }

  void ShowMessage(const std::string& title, const std::string& text) override;
  void PlayCoinSound() override { log.push_back("sound coin"); }
  void PlayReelTick() override { log.push_back("sound tick"); }
  void PlayReelStop() override { log.push_back("sound stop"); }
  void PlayLampSound() override { log.push_back("sound lamp"); }
  void PlayRowSound(int16_t row) override { log.push_back("sound row " + std::to_string(row)); }
  void PlayLosingSound() override { log.push_back("sound losing"); }
  void DrawCounters() override { log.push_back("counters"); }
  void DrawPayValues(int16_t firstRow, int16_t lastRow, float wager) override;
  void RefreshSpinsCaption() override { log.push_back("spins caption"); }
  void DrawCollection() override { log.push_back("collection"); }
  void DrawMachine() override { log.push_back("machine"); }
  void ClearAndDrawMachine() override { log.push_back("clear machine"); }
  void RepaintMachine() override { log.push_back("repaint"); }
  void AnimateSpin() override;
  bool AskQuestion(int16_t category) override;
  void FlashLamp() override { log.push_back("flash"); }
  void SetMenusEnabled(bool enabled) override { log.push_back(enabled ? "menus on" : "menus off"); }
  void ShowQuickHelp(bool shown) override { log.push_back(shown ? "quick help on" : "quick help off"); }
  void StopBanner() override { log.push_back("banner stop"); }
  void EnableBannerTimer() override { log.push_back("banner timer"); }
  void LoadReels() override { log.push_back("load reels"); }
};

// Returns the same value every time, or a script of values and then the last one again.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(double value = 0.5) : values_{value} {}
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  void Reseed() override { ++reseeds; }
  double Next() override;
  int reseeds = 0;
  int draws = 0;

 private:
  std::vector<double> values_;
};

// A clock that moves only when the game waits: every wait advances it to the deadline.
class FakeClock final : public Clock, public EventPump {
 public:
  int64_t now = 1000;
  int eventRuns = 0;
  int sleeps = 0;
  bool closing = false;
  // Runs on every wait, before the clock moves.
  std::function<void()> onWait;

  int64_t NowMs() override { return now; }
  void RunEventsOnce(int64_t deadlineMs) override;
  void SleepUntil(int64_t deadlineMs) override;
  bool Closing() const override { return closing; }
};

// A game wired to a recorder, a scripted random source and the fake clock, with the tables of
// `mode` installed and a new game's money.
struct TestGame {
  explicit TestGame(GameMode mode = GameMode::SlotOnly);
  void UseMode(GameMode mode);
  // The reels will rest on these stops at the next spin.
  void RestOn(int16_t a, int16_t b, int16_t c);

  Game game;
  Recorder recorder;
  ScriptedRandom random;
  FakeClock clock;
  GameState& s = game.state;
};

}  // namespace brainspin::testing

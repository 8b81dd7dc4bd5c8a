// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PrepareSpin + EvaluateSpin, the work of one spin without its animation. Goal: at least a million
// spins a second on one core.
#include <benchmark/benchmark.h>

#include "engine/spin_cycle.h"
#include "engine/system_random.h"
#include "support/recorder.h"

namespace {

// Ports that do nothing, so only the rules are measured.
class Silent final : public brainspin::SoundPort,
                     public brainspin::DisplayPort,
                     public brainspin::RoundPort,
                     public brainspin::MenuPort {
 public:
  void PlayCoinSound() override {}
  void PlayReelTick() override {}
  void PlayReelStop() override {}
  void PlayLampSound() override {}
  void PlayRowSound(int16_t) override {}
  void PlayLosingSound() override {}
  void DrawCounters() override {}
  void DrawPayValues(int16_t, int16_t, float) override {}
  void RefreshSpinsCaption() override {}
  void DrawCollection() override {}
  void DrawMachine() override {}
  void ClearAndDrawMachine() override {}
  void RepaintMachine() override {}
  // The answer is always false, with no question shown and no wait for a player.
  bool AskQuestion(int16_t) override { return false; }
  void FlashLamp() override {}
  void SetMenusEnabled(bool) override {}
  void ShowQuickHelp(bool) override {}
};

void BM_PrepareAndEvaluate(benchmark::State& bench) {
  // A benchmark State can be looped over only once, so a second mode needs a benchmark of its own
  // rather than another entry in this list.
  for (const auto mode : {brainspin::GameMode::SlotOnly}) {
    brainspin::testing::TestGame t(mode);
    Silent silent;
    // The random source is the real one, so its cost is part of the measured spin.
    brainspin::SystemRandom random;
    t.game.ports.sounds = &silent;
    t.game.ports.display = &silent;
    t.game.ports.round = &silent;
    t.game.ports.menus = &silent;
    t.game.ports.random = &random;
    for (auto _ : bench) {
      // The bet is set again before each spin, so every PrepareSpin starts from a wager of 1
      // whatever the last spin left. The credits are not reset and carry over from spin to spin.
      t.s.wager = 1;
      brainspin::PrepareSpin(t.game);
      brainspin::EvaluateSpin(t.game);
      benchmark::DoNotOptimize(t.s.credits);
    }
    // One iteration is one spin, so the items per second in the report are spins per second, the
    // figure the goal is stated in.
    bench.SetItemsProcessed(bench.iterations());
  }
}
BENCHMARK(BM_PrepareAndEvaluate);

}  // namespace

BENCHMARK_MAIN();

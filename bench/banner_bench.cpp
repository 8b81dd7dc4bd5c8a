// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner's work per Timer1 tick (every 80 ms while idle): the position step and one or two
// 20-row copies into the screen. The rebuild of the picture, done once per text or set, is measured
// apart. Drawing the screen to the window is the window's and not counted here.
#include <benchmark/benchmark.h>

#include "app/round/banner_canvas.h"
#include "support/recorder.h"

namespace {

using namespace brainspin;

class IdleTimer final : public BannerTimer {
 public:
  void Enable() override {}
  void Disable() override {}
  void SetInterval(int) override {}
};

class NoDialog final : public BannerDialogPort {
 public:
  std::optional<std::string> RunBannerDialog(const std::string&) override { return std::nullopt; }
};

struct Bench {
  explicit Bench(std::string text) {
    t.s.bannerText = std::move(text);
    scroller.BannerTick();  // the rebuild
  }
  testing::TestGame t;
  Surface screen{564, 527, 0xFF000000};
  Surface picture;
  Surface grey{10, 20, kCabinetGrey};
  SurfaceBannerCanvas canvas{screen, picture, grey, [] {}};
  IdleTimer timer;
  NoDialog dialog;
  BannerScroller scroller{t.game, canvas, timer, dialog, GameDirectory()};
};

const std::string kWelcome = "Welcome to General Knowledge!";

void BM_BannerTick(benchmark::State& state) {
  Bench b(kWelcome);
  for (auto _ : state) {
    b.scroller.BannerTick();
    benchmark::DoNotOptimize(b.screen.image().constBits());
  }
}
BENCHMARK(BM_BannerTick);

void BM_BannerRebuild(benchmark::State& state) {
  Bench b(kWelcome);
  for (auto _ : state) {
    b.t.s.bannerRendered = 0;
    b.scroller.BannerTick();
    benchmark::DoNotOptimize(b.picture.image().constBits());
  }
}
BENCHMARK(BM_BannerRebuild);

void BM_BannerStop(benchmark::State& state) {
  Bench b(kWelcome);
  for (auto _ : state) {
    b.scroller.StopBanner();
    benchmark::DoNotOptimize(b.screen.image().constBits());
  }
}
BENCHMARK(BM_BannerStop);

}  // namespace

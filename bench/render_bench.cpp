// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's drawing. Goals: the whole repaint at most 0.5 ms; one reel frame (three 64 x 132
// copies and three pay lines) at most 50 us; building every built-in picture at start-up a few ms.
#include <benchmark/benchmark.h>

#include "render/graphics.h"
#include "render/machine_art.h"
#include "render/machine_renderer.h"
#include "render/reel_strips.h"
#include "render/screen_spin_canvas.h"
#include "render/symbol_art.h"
#include "state/model/game_state.h"

namespace {

using namespace brainspin;

// Times the machine's repaint, a reel frame, the reel loading and the building of the pictures.
// Benchmarks that need a drawn machine make a Machine outside the timed loop; the picture
// benchmarks build theirs anew in each pass. Members are initialised in the order they are
// declared, so the state, graphics and screen must stay above the renderer and the reel loader
// that are given them.
struct Machine {
  Machine() {
    state.credits = 500;
    state.bonusPool = 100;
    state.collected = {0, 1, 0, 1, 0, 0, 0};
    // The reels rest at x = 55, 150 and 245, with 198, 264 and 330 as their third values. The
    // casts are needed because braces refuse a narrowing from int.
    for (int r = 0; r < kReelCount; ++r) {
      state.reelFrames[kRestFrame][static_cast<size_t>(r)] = {static_cast<int16_t>(55 + 95 * r), 83,
                                                              static_cast<int16_t>(66 * (r + 3))};
    }
    reels.LoadReels();
    renderer.ClearAndDrawMachine();
  }
  GameState state;
  Graphics graphics;
  Surface screen{564, 527, 0xFF808080};
  MachineRenderer renderer{state, screen, graphics, {}};
  ReelLoader reels{state, graphics, nullptr};
};

// The constructor has already drawn once, so every timed pass repaints a finished screen from an
// unchanged state.
void BM_DrawMachine(benchmark::State& bench) {
  Machine m;
  for (auto _ : bench) {
    m.renderer.DrawMachine();
    benchmark::DoNotOptimize(m.screen.image().constBits());
  }
}
BENCHMARK(BM_DrawMachine)->Unit(benchmark::kMicrosecond);

void BM_ReelFrame(benchmark::State& bench) {
  Machine m;
  ScreenSpinCanvas canvas(m.screen, m.graphics, m.renderer, {});
  int offset = 0;
  for (auto _ : bench) {
    for (int r = 0; r < kReelCount; ++r) {
      // The same places as the resting reels in Machine. The pay line follows each copy, so it is
      // drawn over the reel just copied.
      canvas.Copy(r == 2 ? SpinPicture::ThirdWheel : SpinPicture::SlotWheel, offset, 64, 132, 55 + 95 * r, 83);
      canvas.DrawPayline();
    }
    // Moves on 8 rows a frame and wraps, keeping the offset from 0 to kStripTurn - 1.
    offset = (offset + 8) % kStripTurn;
    benchmark::DoNotOptimize(m.screen.image().constBits());
  }
}
BENCHMARK(BM_ReelFrame)->Unit(benchmark::kMicrosecond);

// The Graphics object lives for one pass, so its destruction is timed along with its building.
void BM_GraphicsAtStartUp(benchmark::State& bench) {
  for (auto _ : bench) {
    Graphics graphics;
    benchmark::DoNotOptimize(graphics.Cabinet().image().constBits());
  }
}
BENCHMARK(BM_GraphicsAtStartUp)->Unit(benchmark::kMillisecond);

// The pieces of the start-up build, to see where its time goes.
void BM_PictureCabinet(benchmark::State& bench) {
  // The temporary picture lives until the end of the full expression, so the pointer is still
  // valid when it is used.
  for (auto _ : bench) benchmark::DoNotOptimize(DrawCabinet().constBits());
}
BENCHMARK(BM_PictureCabinet)->Unit(benchmark::kMillisecond);

void BM_PictureDefaultSheets(benchmark::State& bench) {
  for (auto _ : bench) {
    benchmark::DoNotOptimize(BuildSymbolSheet(SymbolSet::Default, kLargeCell).constBits());
    benchmark::DoNotOptimize(BuildSymbolSheet(SymbolSet::Default, kSmallCell).constBits());
  }
}
BENCHMARK(BM_PictureDefaultSheets)->Unit(benchmark::kMillisecond);

// One figure for five pictures: the lever, three lamps and the title.
void BM_PictureLeverLampsTitle(benchmark::State& bench) {
  for (auto _ : bench) {
    benchmark::DoNotOptimize(DrawLever().constBits());
    for (int k = 0; k < 3; ++k) benchmark::DoNotOptimize(DrawLamp(k).constBits());
    benchmark::DoNotOptimize(DrawTitlePicture().constBits());
  }
}
BENCHMARK(BM_PictureLeverLampsTitle)->Unit(benchmark::kMillisecond);

// Machine has loaded the reels once already, so this times loading them again.
void BM_LoadReels(benchmark::State& bench) {
  Machine m;
  for (auto _ : bench) m.reels.LoadReels();
}
BENCHMARK(BM_LoadReels)->Unit(benchmark::kMicrosecond);

}  // namespace

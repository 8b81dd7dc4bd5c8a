// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading game sets. Goals: LoadGameSet of a bank of 6 x 999 questions within 5 ms; FindGameSets
// over a directory of 200 banks within 50 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "state/model/game.h"
#include "support/temp_dir.h"
#include "trivia/game_sets.h"

namespace {

// Times loading one full bank and listing a directory of 200, over banks written to a temporary
// directory. FullBank builds a bank's bytes from fixed-width fields, and both benchmarks write
// their files before the timed loop, so only reading is measured. The reel port does nothing, so
// no reel drawing through it adds to a load.
class NoReels final : public brainspin::ReelsPort {
 public:
  void LoadReels() override {}
};

// Cuts a longer text as well as filling a shorter one, so a field cannot shift those after it.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The header takes 40 + 6 x 30 + 6 x 3 + 50 = 288 bytes and a record 1 + 72 + 4 x 30 = 193, so the
// whole bank is 288 + 5994 x 193 = 1,157,130 bytes.
std::string FullBank(const std::string& title) {
  std::string bank = Padded(title, 40);
  for (int c = 1; c <= 6; ++c) bank += Padded("Category " + std::to_string(c), 30);
  for (int c = 0; c < 6; ++c) bank += "999";
  bank += std::string(50, ' ');
  const std::string record = " " + Padded("What is the question?", 72) + Padded("Right", 30) + Padded("B", 30) +
                             Padded("C", 30) + Padded("D", 30);
  for (int q = 0; q < 6 * 999; ++q) bank += record;
  return bank;
}

void BM_LoadGameSetOf5994Questions(benchmark::State& bench) {
  const brainspin::testing::TempDir dir{"bench"};
  dir.Write("BIGBANK.QBK", FullBank("Big bank"));
  dir.Write("BIGBANK.BMP", "x");
  dir.Write("BIGBANKC.WAV", "x");
  brainspin::Game game;
  NoReels reels;
  game.ports.reels = &reels;
  game.state.setFilePath = dir.path() + "/BIGBANK.QBK";
  const brainspin::GameDirectory games(dir.path());
  for (auto _ : bench) {
    if (!brainspin::LoadGameSet(game, games)) bench.SkipWithError("the bank did not load");
    benchmark::DoNotOptimize(game.state.questionUsed.data());
  }
}
BENCHMARK(BM_LoadGameSetOf5994Questions)->Unit(benchmark::kMillisecond);

void BM_FindGameSetsOver200Banks(benchmark::State& bench) {
  const brainspin::testing::TempDir dir{"bench"};
  // The header and the first ten records, 2218 bytes.
  const std::string bank = FullBank("").substr(0, 288 + 193 * 10);
  for (int b = 0; b < 200; ++b) {
    char name[16];
    std::snprintf(name, sizeof name, "SET%04d.QBK", b);
    std::string titled = bank;
    // Eleven characters and one digit replace exactly 12 bytes, so no later field moves. Bank 0
    // gets the first digit of 199, a 1, and bank 199 gets 0; many banks share a title.
    titled.replace(0, 12, "Set number " + std::to_string(199 - b).substr(0, 1));
    dir.Write(name, titled);
  }
  brainspin::GameState state;
  const brainspin::GameDirectory games(dir.path());
  for (auto _ : bench) {
    const auto captions = brainspin::FindGameSets(state, games);
    if (captions.size() != 200) bench.SkipWithError("not every bank was listed");
    benchmark::DoNotOptimize(captions.data());
  }
}
BENCHMARK(BM_FindGameSetsOver200Banks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the first sound of a bet waits for the sound output, which opens only when a sound
// plays: the first ever (SDL's library loaded, its audio subsystem started, the output opened)
// and one after the output closed for quiet. For bench/idle_probe.sh; the goal is <= 20 ms.
//   first_sound_probe [COIN.WAV]      (default: the game's chime, which needs no file)
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/sdl_sound_device.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  std::string coin;
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    coin.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  brainspin::SdlSoundDevice device;
  device.SetQuietCheck([](uint32_t) {}, 1);
  const auto start = Clock::now();
  device.PlayAsync(coin, brainspin::Fallback::DefaultSound);
  const double first = Ms(Clock::now() - start);
  if (!device.IsOpen()) {
    std::printf("first_sound_probe: no sound output: %s\n", device.problem().c_str());
    return 1;
  }
  // Played out and quiet: the output closes.
  while (device.IsOpen()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    device.CloseIfQuiet();
  }
  double worstAgain = 0;
  for (int i = 0; i < 5; ++i) {
    const auto again = Clock::now();
    device.PlayAsync(coin, brainspin::Fallback::DefaultSound);
    const double ms = Ms(Clock::now() - again);
    worstAgain = ms > worstAgain ? ms : worstAgain;
    while (device.IsOpen()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      device.CloseIfQuiet();
    }
  }
  std::printf("first_ms=%.2f again_ms=%.2f\n", first, worstAgain);
  return 0;
}

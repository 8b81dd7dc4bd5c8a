// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pad_poll_probe [SECONDS]: what watching the game controllers costs an idle game, with no
// controller and with one connected (SDL's virtual controller, left alone), each for SECONDS
// (default 10): the CPU time as a share of a core, and the threads of the process.
#include <SDL.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/gamepads.h"
#include "support/virtual_controller.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int Threads() {
  return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Runs the event loop for `seconds` and prints what it cost.
void Measure(const char* what, int seconds) {
  const double cpu = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  QTimer::singleShot(seconds * 1000, QCoreApplication::instance(), &QCoreApplication::quit);
  QCoreApplication::exec();
  const double share = (CpuSeconds() - cpu) / (static_cast<double>(wall.elapsed()) / 1000);
  std::printf("%-28s %7.3f %% of a core, %d threads\n", what, 100 * share, Threads());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QTemporaryDir devices;
  brainspin::Gamepads pads([](brainspin::PadButton) {}, {devices.path(), devices.path()});
  pads.Start();
  Measure("no controller (SDL unloaded)", seconds);

  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_VirtualJoystickDesc desc = brainspin::testing::VirtualControllerDesc();
  if (SDL_JoystickAttachVirtualEx(&desc) < 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  pads.Rescan();
  // The first seconds after a change poll whether a controller is there or not.
  Measure("settling", brainspin::Gamepads::kSettleMs / 1000);
  Measure("one controller", seconds);
  std::printf("controllers: %d\n", pads.Connected());
  return 0;
}

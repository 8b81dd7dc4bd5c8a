// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/lamp_flash.h"

namespace brainspin {

void FlashLamp(Game& game, LampPort& lamp) {
  Clock& clock = *game.ports.clock;
  int step = 0;
  int64_t last = clock.NowMs();
  while (step < kLampSteps) {
    if (game.Closing()) return;
    if (clock.NowMs() <= last + kLampStepGapMs) {
      game.ports.pump->SleepUntil(last + kLampStepGapMs + 1);
      continue;
    }
    last = clock.NowMs();
    // The sound player itself stays quiet when sound is off or the window is minimised.
    if (step % kLampChimeEvery == 0) game.ports.sounds->PlayLampSound();
    ++step;
    lamp.ShowLamp(step % 2 == 0 ? 1 : 2);
  }
  lamp.ShowLamp(0);
}

}  // namespace brainspin

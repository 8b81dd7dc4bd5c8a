// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "state/model/game.h"

namespace brainspin {

// The lamp picture Image1 on the main window.
class LampPort {
 public:
  virtual ~LampPort() = default;
  // Shows lamp picture 0 (unlit), 1 or 2 (the two lit pictures) and presents it at once.
  virtual void ShowLamp(int16_t picture) = 0;
};

constexpr int kLampSteps = 60;
constexpr int64_t kLampStepGapMs = 45;  // a step comes when the clock has passed the last by more
constexpr int kLampChimeEvery = 12;

// The celebration flash: 60 steps at least 46 ms apart, a chime every 12th step from the first,
// the two lit pictures alternating, the unlit lamp at the end. It holds the thread without letting
// window events run, sleeping between steps; when the window closes it returns at once.
void FlashLamp(Game& game, LampPort& lamp);

}  // namespace brainspin

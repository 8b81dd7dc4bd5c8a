// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/spin_canvas.h"
#include "state/model/game.h"

namespace brainspin {

// Plays back the schedule PrepareSpin computed: the lever pull in eight steps, then the reel
// frames 0 to 93 with the lever climbing back over frames 0 to 8. A step is taken when the clock
// has passed the previous step's start by more than frameDelay; in between the thread waits, never
// polls. Window events run once per reel-loop iteration, never during the lever pull.
class ReelAnimator final : public SpinAnimationPort {
 public:
  ReelAnimator(Game& game, SpinCanvas& canvas) : game_(game), canvas_(canvas) {}
  void AnimateSpin() override;

 private:
  void PullLever();
  void DrawFrame(int frame);

  Game& game_;
  SpinCanvas& canvas_;
};

}  // namespace brainspin

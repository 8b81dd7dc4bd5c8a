// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// Frames in which reel 0, 1 and 2 come to rest.
constexpr int kReelStopFrame[kReelCount] = {69, 81, 93};
constexpr int kLastPlayedFrame = 93;

// Fills the animation schedule and the rest stops of a spin. Each reel shows a fresh random stop in
// every frame of its random phase, then slows down over exactly five stops to rest.
void FillReelSchedule(GameState& state, RandomSource& random);

// The rest position the window first shows: stops 3, 4 and 5.
void SetRestingReels(GameState& state);

}  // namespace brainspin

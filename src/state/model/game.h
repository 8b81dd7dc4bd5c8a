// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// The running game: its state and the world it talks to.
struct Game {
  GameState state;
  Ports ports;

  bool Closing() const { return ports.pump != nullptr && ports.pump->Closing(); }
};

}  // namespace brainspin

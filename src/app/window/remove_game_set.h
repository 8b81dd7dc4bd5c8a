// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/app_dialogs.h"
#include "state/files/game_directory.h"
#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// File > Remove Game Set: offers the sets of the player's own directory (never a bundled or a
// system set, nor the set being played), asks once, and deletes the chosen set's bank and symbol
// sheets, with its saved games, banner text and record when the player said so. True when a set
// was removed (the set list is then to be read again).
bool RemoveGameSet(AppDialogs& dialogs, MessagePort& messages, const GameDirectory& directory, const GameState& state);

}  // namespace brainspin

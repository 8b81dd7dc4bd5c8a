// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/app_dialogs.h"
#include "platform/trash.h"
#include "state/files/game_directory.h"
#include "state/model/game_state.h"
#include "state/model/ports.h"

namespace brainspin {

// File > Remove Game Set: offers the sets of the player's own directory (never a bundled or a
// system set, nor the set being played), and whether its saved games, banner text and record go
// too; then asks once, naming every file that goes and every one that stays because another set
// finds it as its own too (trivia/set_files.h). The files go to the trash, or where there is none
// on their file system, after the question said so, are deleted. The bank goes first: from then on
// no copy of the game writes anything for the set. True when a set was removed (the set list is
// then to be read again).
bool RemoveGameSet(AppDialogs& dialogs, MessagePort& messages, const GameDirectory& directory, const GameState& state,
                   Trash& trash);

}  // namespace brainspin

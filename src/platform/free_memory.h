// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brainspin {

// Gives the memory the program has freed back to the system: after work that held a lot of it
// for a while (a large quiz imported), the allocator would otherwise keep the freed pages for
// itself, and the game would stay that large while it plays.
void ReturnFreeMemory();

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "state/model/version.h"
#include "state/words/words.h"

namespace brainspin {

// The values the start-up routine fixes before any window exists.
struct ProgramInfo {
  std::string programTitle = "Brainspin";
  std::string programVersion = kProgramVersion;
  std::string programBlurb;
  std::string helpFile;  // full path of the manual
};

// The manual's file name in the game directory.
inline constexpr const char* kManualName = "BRAINSPN.html";

// What the About window says about the game.
inline constexpr const char* kProgramBlurb =
    TR_NOOP("AboutWindow",
            "Brainspin is a three-reel slot machine with a quiz inside. Stake your credits, pull the "
            "lever and line up the symbols; in Slot and Trivia mode every symbol is a question "
            "category, and a win is only paid when you answer its question. Collect all six symbols "
            "to take the bonus pool, which grows with every coin you stake.");

}  // namespace brainspin

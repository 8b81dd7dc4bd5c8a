// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "app/dialogs/app_dialogs.h"
#include "quiz/quiz_formats.h"
#include "state/files/game_directory.h"
#include "state/model/ports.h"

namespace brainspin {

// What File > Import Quiz wrote: the bank's file name ("SPORTSN.QBK"), its title, and whether the
// player wants to play it now. An empty `bank` when nothing was written.
struct ImportedSet {
  std::string bank;
  std::string title;
  bool play = false;
};

// File > Import Quiz: the player chooses a quiz file of one of `formats` (its format by its
// extension, read as UTF-8 or else as Windows-1252), sees what is kept and what is left out and why, may rename the set
// and its categories, and on Import the set (its bank and the game's symbol sheets) is written into the writable
// directory under a stem no set of the directory has. Cancel, and every fault, writes nothing; a fault is told in a
// message.
ImportedSet ImportQuiz(AppDialogs& dialogs, MessagePort& messages, const GameDirectory& directory,
                       std::span<const quiz::QuizFormat> formats = quiz::QuizFormats());

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "state/files/game_directory.h"

// The files that go with a game set's bank, each as the game itself finds it for that bank, and
// whether another bank finds the same file as its own: the stem of MYGENERAL.QBK is GENERAL, so
// GENERAL.QBK's saved games, banner and sheets are MYGENERAL's too; and since names are matched
// in any letter case, caseset.qbk and CASESET.QBK may find one file between them.
namespace brainspin {

enum class SetFileKind { Bank, Sheet, SmallSheet, RowSound, SavedGames, Banner, Record, RecordLock };

struct SetFile {
  SetFileKind kind = SetFileKind::Bank;
  std::string path;
  // The bank (its path) of another set that finds this very file as its own; empty when none does.
  std::string sharedWith;
};

// What the removal of the set of `bankPath`, a bank of the writable directory, concerns: the bank,
// its symbol sheets and its own row sounds, and with `playerFiles` its saved games, banner text,
// record and the record's lock; each as the game finds it for this bank, and only where it lies
// in the writable directory (the files of the system's directories are not the player's). A file
// that another bank of any of the game's directories finds by the same lookup has that bank in
// `sharedWith`: it belongs to that set as well, and stays.
std::vector<SetFile> FilesOfSet(const GameDirectory& dir, const std::string& bankPath, bool playerFiles);

// Every bank of every directory of `dir`, those an earlier directory's bank of the same name hides
// included, by their full paths.
std::vector<std::string> AllBanks(const GameDirectory& dir);

// The other banks of `dir` whose stem is that of `bankPath` in any letter case: the banks that
// would find the files named by this stem (sheets, sounds, saved games, banner) as their own.
std::vector<std::string> BanksSharingStem(const GameDirectory& dir, const std::string& bankPath);

}  // namespace brainspin

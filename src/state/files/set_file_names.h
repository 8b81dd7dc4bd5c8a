// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The names of a game set's files beside its bank NAME.QBK or NAME.QBU (bank_files.h), the one list
// the game, its import and removal and brainspin-qbk read. Most are named by the set's stem (the
// last seven characters of NAME): the bank GENERAL.QBK has GENERAL.BMP, GENERALB.BMP, GENERALA.WAV
// ... GENERALF.WAV (see sound_files.h), GENERAL.SAV and GENERAL.BAN. The record of all games is
// named by the bank (SetRecordFileName, trivia/set_history.h): GENERAL.record for GENERAL.QBK,
// GENERAL.QBU.record for GENERAL.QBU, with its lock GENERAL.record.lock beside it.
namespace brainspin::set_file_names {
inline constexpr const char* kSheet = ".BMP";        // the symbol sheet, 64-pixel cells
inline constexpr const char* kSmallSheet = "B.BMP";  // the small sheet, 32-pixel cells
inline constexpr const char* kSavedGames = ".SAV";
inline constexpr const char* kBanner = ".BAN";
inline constexpr const char* kLock = ".lock";  // after the name of the file it guards

inline std::string Named(const std::string& stem, const char* suffix) { return stem + suffix; }

}  // namespace brainspin::set_file_names

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/model/history_port.h"

// The record the game keeps of all games played with one game set: the statement's figures, and
// for each category how far its questions have been asked. A small text file beside the saved
// games, one "key values" line a figure:
//
//   Brainspin set record 2
//   spins 120
//   staked 180.00
//   ...
//   category 3 asked 14 right 9
//   order 3 9f0c2a61d3b7e845 52 4 17 30
//   check 5be0f1d2c3a49786
//
// "order C FINGERPRINT COUNT Q..." names the questions of category C (1 to 6) asked since its last
// fresh start, by their place in the category (0 to COUNT - 1); FINGERPRINT and COUNT tell the
// bank they belong to. "check" ends the file: the Digest of the lines before it, each as its words
// parted by one space and ended by a line feed, blank lines left out. A file cut short or edited
// (a figure changed) is told by it; a byte-order mark, tabs, blanks at line ends and CR LF line
// ends do not change it. Records of version 1, which had no check line, are still read.
//
// Later versions of the game may add lines: a line whose first word this version does not know
// is kept as it is and written back with the rest, so a record goes back and forth between an
// older and a newer game without losing anything. Only a change that no older game could read
// (another meaning of a line it knows) raises the version in the first line; such a record is not
// read by this version, and left as it is.
namespace brainspin {

inline constexpr int kSetRecordVersion = 2;
inline constexpr const char* kSetRecordMagic = "Brainspin set record 2";
inline constexpr const char* kSetRecordMagicUnchecked = "Brainspin set record 1";
// The first line's words before the version.
inline constexpr const char* kSetRecordMagicPrefix = "Brainspin set record ";
inline constexpr const char* kSetRecordSuffix = ".record";
// The largest a record can be: six categories of 999 questions each asked, and the figures, come to
// under 40 KiB. A larger file is no record, and is not read whole.
inline constexpr size_t kMostSetRecordBytes = 256 * 1024;

struct CategoryOrder {
  uint64_t fingerprint = 0;
  int32_t count = 0;
  std::vector<int32_t> asked;  // places in the category, in ascending order
  friend bool operator==(const CategoryOrder&, const CategoryOrder&) = default;
};

struct SetRecord {
  PlayFigures figures;
  std::array<CategoryOrder, kCategoryCount> order{};
  // The lines of a later version of the game, in their order, each as its words parted by one
  // space: kept, and written back before the check line.
  std::vector<std::string> laterLines;
  friend bool operator==(const SetRecord&, const SetRecord&) = default;
};

std::string EncodeSetRecord(const SetRecord& record);

// The record a file holds, or nullopt with the first fault in `why` ("line 4: ..."). A record of a
// later version than this one reads (its first line names a version above kSetRecordVersion) is
// nullopt too, with `newer` set when given: it is no damage, and is to be left alone.
std::optional<SetRecord> DecodeSetRecord(std::string_view text, std::string& why, bool* newer = nullptr);

}  // namespace brainspin

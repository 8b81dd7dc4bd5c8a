// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "state/files/game_directory.h"
#include "state/model/game_state.h"

namespace brainspin {

// The banner file of a set: its stem and ".BAN".
std::string BannerFileName(const GameState& state);

// The most of a banner file that is read, far above any text a player writes (the banner shows
// the first few thousand characters of a longer one, and says so). Read whole up to here, a text
// that goes back to the file unedited loses nothing.
inline constexpr size_t kMostBannerFileBytes = 1 << 20;

// BuildBannerText: the bytes of the set's banner file when it has one (at most its first
// kMostBannerFileBytes), otherwise "Welcome to " + the trimmed title + "!". A banner is in the
// encoding of its set's bank: Windows-1252 for a classic bank, UTF-8 for a Unicode one.
std::string BuildBannerText(const GameState& state, const GameDirectory& dir);

// A banner text of the loaded set as the player reads it, in UTF-8.
std::string BannerShown(const GameState& state, const std::string& text);
// A text the player wrote (UTF-8) as the loaded set's banner keeps it: in Windows-1252 for a
// classic set, a character the code page lacks as "?".
std::string BannerStored(const GameState& state, const std::string& utf8);

// Why the set's banner file may not be replaced, or "": a symbolic link is written through only
// to text the game could have read as a banner (no larger than kMostBannerFileBytes, no NUL bytes),
// so a link to another file cannot have it overwritten with a banner.
std::string BannerLinkProblem(const GameState& state, const GameDirectory& dir);

}  // namespace brainspin

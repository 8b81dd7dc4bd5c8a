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
// kMostBannerFileBytes), otherwise "Welcome to " + the trimmed title + "!". A classic set writes
// its banner in Windows-1252, a Unicode set in UTF-8; since the two kinds may share a stem and so a
// banner file, either reads a banner by what it holds (see BannerShown).
std::string BuildBannerText(const GameState& state, const GameDirectory& dir);

// A banner text as the player reads it, in UTF-8: as it stands when it is UTF-8 throughout, read as
// Windows-1252 otherwise (a Windows-1252 text of letters beyond ASCII is never well-formed UTF-8).
std::string BannerShown(const std::string& text);
// A text the player wrote (UTF-8) as the loaded set's banner keeps it: in Windows-1252 for a
// classic set, a character the code page lacks as "?".
std::string BannerStored(const GameState& state, const std::string& utf8);

// Why the set's banner file may not be replaced, or "": a symbolic link is written through only
// to text the game could have read as a banner (no larger than kMostBannerFileBytes, no NUL bytes),
// so a link to another file cannot have it overwritten with a banner.
std::string BannerLinkProblem(const GameState& state, const GameDirectory& dir);

}  // namespace brainspin

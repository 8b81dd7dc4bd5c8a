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
// kMostBannerFileBytes), otherwise "Welcome to " + the trimmed title + "!".
std::string BuildBannerText(const GameState& state, const GameDirectory& dir);

// Why the set's banner file may not be replaced, or "": a symbolic link is written through only
// to text the game could have read as a banner (no larger than kMostBannerFileBytes, no NUL bytes),
// so a link to another file cannot have it overwritten with a banner.
std::string BannerLinkProblem(const GameState& state, const GameDirectory& dir);

}  // namespace brainspin

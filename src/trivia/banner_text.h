#pragma once

#include <string>

#include "state/game_directory.h"
#include "state/game_state.h"

namespace brainspin {

// The banner file of a set: its stem and ".BAN".
std::string BannerFileName(const GameState& state);

// The most of a banner file that is read: every character shown takes at least a pixel of the
// banner's picture, which holds 32767, so a longer text could not be shown whole anyway.
inline constexpr size_t kMostBannerFileBytes = 32767;

// BuildBannerText: the bytes of the set's banner file when it has one (at most its first
// kMostBannerFileBytes), otherwise "Welcome to " + the trimmed title + "!".
std::string BuildBannerText(const GameState& state, const GameDirectory& dir);

}  // namespace brainspin

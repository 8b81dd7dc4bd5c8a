#pragma once

#include <string>

#include "state/game_directory.h"
#include "state/game_state.h"

namespace brainspin {

// The banner file of a set: its stem and ".BAN".
std::string BannerFileName(const GameState& state);

// BuildBannerText: the bytes of the set's banner file when it has one, otherwise
// "Welcome to " + the trimmed title + "!".
std::string BuildBannerText(const GameState& state, const GameDirectory& dir);

}  // namespace brainspin

/*
 * Chooses a set's banner text: its banner file if that can be found and read, otherwise a welcome
 * line made from the header's title.
 */
#include "trivia/banner_text.h"

#include "trivia/bank_format.h"

namespace brainspin {

std::string BannerFileName(const GameState& state) { return state.setStem + ".BAN"; }

std::string BuildBannerText(const GameState& state, const GameDirectory& dir) {
  if (const auto path = dir.Find(BannerFileName(state))) {
    if (auto bytes = ReadFileBytes(*path, kMostBannerFileBytes)) return *bytes;
  }
  return "Welcome to " + Trim(ReadField(state.setHeader, bank::kTitle)) + "!";
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/banner_text.h"

#include <filesystem>

#include "state/files/set_file_names.h"
#include "trivia/bank_format.h"

namespace brainspin {

std::string BannerFileName(const GameState& state) { return state.setStem + set_file_names::kBanner; }

std::string BuildBannerText(const GameState& state, const GameDirectory& dir) {
  if (const auto path = dir.Find(BannerFileName(state))) {
    if (auto bytes = ReadFileBytes(*path, kMostBannerFileBytes)) return *bytes;
  }
  return "Welcome to " + Trim(ReadField(state.setHeader, bank::kTitle)) + "!";
}

std::string BannerLinkProblem(const GameState& state, const GameDirectory& dir) {
  const auto path = dir.FindWritten(BannerFileName(state));
  std::error_code ec;
  if (!path || !std::filesystem::is_symlink(*path, ec)) return {};
  // A dangling link, or one to a directory, is the writer's to refuse.
  const auto bytes = ReadFileBytes(*path, kMostBannerFileBytes + 1);
  if (!bytes) return {};
  if (bytes->size() > kMostBannerFileBytes || bytes->find('\0') != std::string::npos) {
    return "Cannot write " + *path + ": it is a link to a file that is not a banner text";
  }
  return {};
}

}  // namespace brainspin

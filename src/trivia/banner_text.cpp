// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/banner_text.h"

#include <filesystem>

#include "state/files/cp1252.h"
#include "state/files/set_file_names.h"
#include "state/files/utf8_text.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"

namespace brainspin {

std::string BannerFileName(const GameState& state) { return state.setStem + set_file_names::kBanner; }

std::string BuildBannerText(const GameState& state, const GameDirectory& dir) {
  if (const auto path = dir.Find(BannerFileName(state))) {
    if (auto bytes = ReadFileBytes(*path, kMostBannerFileBytes)) return *bytes;
  }
  //: The banner's text until the player writes one; %1 is the set's title. A classic set's banner
  //: shows only the letters of Windows-1252 (Western European): no ł, ą, ę, ć, ń, ś, ź or ż.
  const std::string welcome = Tr("Banner", "Welcome to %1!");
  if (LoadedBankKind(state) == BankKind::Unicode) return Fill(welcome, {SetTitle(state)});
  return Fill(Utf8ToCp1252(welcome), {Trim(ReadField(state.setHeader, bank::kTitle))});
}

std::string BannerShown(const std::string& text) {
  return FirstNonUtf8(text) == std::string::npos ? text : Cp1252ToUtf8(text);
}

std::string BannerStored(const GameState& state, const std::string& utf8) {
  return LoadedBankKind(state) == BankKind::Unicode ? utf8 : Utf8ToCp1252(utf8, '?');
}

std::string BannerLinkProblem(const GameState& state, const GameDirectory& dir) {
  const auto path = dir.FindWritten(BannerFileName(state));
  std::error_code ec;
  if (!path || !std::filesystem::is_symlink(*path, ec)) return {};
  // A dangling link, or one to a directory, is the writer's to refuse.
  const auto bytes = ReadFileBytes(*path, kMostBannerFileBytes + 1);
  if (!bytes) return {};
  if (bytes->size() > kMostBannerFileBytes || bytes->find('\0') != std::string::npos) {
    return Fill(Tr("Banner", "Cannot write %1: it is a link to a file that is not a banner text"), {*path});
  }
  return {};
}

}  // namespace brainspin

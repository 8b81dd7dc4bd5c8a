// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The two kinds of question bank and the names of their files, the one list the game-set scan,
// the loader, the import and brainspin-qbk read. A bank's kind is told by its extension (in any
// letter case); the companion files go by the stem before it, whatever the kind.
namespace brainspin {

enum class BankKind {
  Classic,  // NAME.QBK: fixed-width Windows-1252 records, a question of 72 characters, four answers
  Unicode,  // NAME.QBU: UTF-8 lines, a question of 300 characters, two to six answers
};

// The most questions a category holds in a bank of either kind (its count has three digits in the
// classic header), and so in a set's record.
inline constexpr int kMostQuestionsPerCategory = 999;

struct BankFileKind {
  BankKind kind;
  const char* extension;  // with its dot, in capitals
};

inline constexpr std::array<BankFileKind, 2> kBankFileKinds{{
    {BankKind::Classic, ".QBK"},
    {BankKind::Unicode, ".QBU"},
}};

// ".QBK" or ".QBU".
constexpr const char* BankExtension(BankKind kind) {
  for (const BankFileKind& k : kBankFileKinds) {
    if (k.kind == kind) return k.extension;
  }
  return kBankFileKinds.front().extension;
}

// The kind of bank a file of this name is, by its extension in any letter case; nullopt for a
// name that is no bank's.
constexpr std::optional<BankKind> BankKindOf(std::string_view name) {
  for (const BankFileKind& k : kBankFileKinds) {
    const std::string_view extension(k.extension);
    if (name.size() < extension.size()) continue;
    const std::string_view end = name.substr(name.size() - extension.size());
    bool same = true;
    for (size_t i = 0; i < end.size() && same; ++i) {
      const char c = end[i];
      same = (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == extension[i];
    }
    if (same) return k.kind;
  }
  return std::nullopt;
}

// `path` with the extension of `kind` when it ends in a bank's extension of the other kind (in the
// same letter case: "quiz.qbk" becomes "quiz.qbu"); otherwise as it is.
inline std::string BankPathForKind(const std::string& path, BankKind kind) {
  const std::optional<BankKind> named = BankKindOf(path);
  if (!named || *named == kind) return path;
  const std::string_view from = BankExtension(*named);
  const std::string_view to = BankExtension(kind);
  std::string out = path.substr(0, path.size() - from.size());
  for (size_t i = 0; i < to.size(); ++i) {
    const char given = path[path.size() - from.size() + i];
    const bool small = given >= 'a' && given <= 'z';
    out += small && to[i] >= 'A' && to[i] <= 'Z' ? static_cast<char>(to[i] - 'A' + 'a') : to[i];
  }
  return out;
}

}  // namespace brainspin

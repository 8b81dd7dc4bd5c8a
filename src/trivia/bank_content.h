// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/files/bank_files.h"
#include "state/model/game_state.h"
#include "trivia/bank_check.h"

// A question bank as values, whatever its kind: what qbk compiles from a set's sources, writes as
// a bank and writes back out. Every text is UTF-8 without the padding of a classic field
// (trailing spaces removed).
namespace brainspin::bank {

struct QuestionRecord {
  char flag = ' ';  // the classic record's flag byte (Windows-1252), which the game never reads
  std::string question;
  // The right answer first, then the wrong ones; a true/false question has its answer alone
  // ("True" or "False").
  std::vector<std::string> answers;
};

// A true/false question: its answer is all it has.
inline bool IsTrueFalse(const QuestionRecord& q) { return q.answers.size() == 1; }

struct BankContent {
  std::string title;
  std::array<std::string, kCategoryCount> categoryNames;
  std::array<std::string, 3> reserved;  // the classic header's reserved fields
  std::array<std::vector<QuestionRecord>, kCategoryCount> questions;
};

// The questions of all six categories.
size_t QuestionCount(const BankContent& content);

// The classic bank file's bytes: the header with each count right-aligned in its field, then the
// records of category 1 to 6 in order, every text in Windows-1252. Texts longer than their field
// are cut and characters the code page lacks become "?" (the source checks prevent both).
std::string EncodeBank(const BankContent& content);

// The content of a classic bank whose header passed CheckHeader. A record reads as true/false
// when answer C holds the marker and B and D are blank; otherwise its four answers are taken as
// they stand.
BankContent DecodeBank(std::string_view bank, const BankLayout& layout);

// The bank of `content` in the kind given.
std::string EncodeBankAs(const BankContent& content, BankKind kind);

// The content of a bank of either kind that passed its check (layout.kind says which).
BankContent DecodeBankAs(std::string_view bank, const BankLayout& layout);

// A field's text without its padding.
std::string Unpadded(std::string_view field);

}  // namespace brainspin::bank

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/model/game_state.h"
#include "trivia/bank_check.h"

// A question bank as values: what qbk compiles from a set's sources and writes back out. Every
// text is Windows-1252 bytes without the padding of its field (trailing spaces removed).
namespace brainspin::bank {

struct QuestionRecord {
  char flag = ' ';
  std::string question;
  std::array<std::string, 4> answers;  // A (right), B, C, D; C is "T/F" in a true/false question
};

struct BankContent {
  std::string title;
  std::array<std::string, kCategoryCount> categoryNames;
  std::array<std::string, 3> reserved;
  std::array<std::vector<QuestionRecord>, kCategoryCount> questions;
};

// The questions of all six categories.
size_t QuestionCount(const BankContent& content);

// The bank file's bytes: the header with each count right-aligned in its field, then the records
// of category 1 to 6 in order. Texts longer than their field are cut (the source checks prevent it).
std::string EncodeBank(const BankContent& content);

// The content of a bank whose header passed CheckHeader.
BankContent DecodeBank(std::string_view bank, const BankLayout& layout);

// A field's text without its padding.
std::string Unpadded(std::string_view field);

}  // namespace brainspin::bank

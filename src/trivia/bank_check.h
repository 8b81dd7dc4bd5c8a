// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/files/bank_files.h"
#include "state/model/game_state.h"

// Checks a question bank before the game trusts it. A classic bank's header must be complete,
// its six counts whole numbers the format can hold, and the file long enough for every record
// they announce; a Unicode bank (trivia/unicode_bank.h) is checked line by line, whole.
namespace brainspin::bank {

// What a sound header says about the bank's questions.
struct BankLayout {
  BankKind kind = BankKind::Classic;
  std::string header;  // the classic bank's 288 header bytes as read; the Unicode bank's header lines
  std::array<CategoryRange, kCategoryCount> categoryIndex{};
  int32_t totalQuestions = 0;
  int64_t fileSize = 0;
  // The Unicode bank: where each question's record starts, and last where the records end.
  std::vector<int64_t> questionOffsets;
};

// The names and counts a header gives, in UTF-8, trimmed.
struct HeaderText {
  std::string title;
  std::array<std::string, kCategoryCount> categories;
  std::array<int, kCategoryCount> counts{};
};

// Either a layout or, when the bank is damaged, what is wrong with it in words for the player.
struct HeaderCheck {
  std::optional<BankLayout> layout;
  std::string problem;
  std::string head;  // the classic header bytes read (fewer than 288 when the file is shorter), sound or not
  // The header's names and counts whenever they could be read, sound or not (the counts of a damaged
  // classic bank as its fields give them).
  std::optional<HeaderText> text;
};

// The count field's value as the game reads it: its leading number rounded to an integer, 0 when it
// has no digits ("7x " counts 7, "n/a" 0); nullopt for a negative number, which no bank can hold.
std::optional<int> CountFieldValue(std::string_view field);
// Whether the count field holds nothing but a number (or nothing at all), as banks are built.
bool IsPlainCount(std::string_view field);

// Checks the first bytes of a bank (at least its header) against the file's whole length.
HeaderCheck CheckHeader(std::string_view head, int64_t fileSize);

// Reads the header of the classic bank file at `path` and checks it against the file's length.
HeaderCheck ReadBankHeader(const std::string& path);

// Checks the bank file at `path` as the kind its extension names: a classic bank by its header, a
// Unicode bank whole.
HeaderCheck CheckBankFile(const std::string& path);

// Checks a whole bank's bytes as `kind`.
HeaderCheck CheckBankBytes(std::string_view bytes, BankKind kind);

// The names and counts of a sound bank's header, of either kind.
HeaderText HeaderTextOf(const BankLayout& layout);

// One problem of a question record: its number over the whole bank and what is wrong.
struct RecordProblem {
  int32_t question = 0;
  std::string problem;
};

// The records of a bank whose header passed CheckHeader: a blank question or answer A, a
// multiple-choice question with a blank wrong answer, and a true/false marker that does not agree
// with its record (answer A neither "True" nor "False", or answers B and D not blank).
std::vector<RecordProblem> CheckRecords(std::string_view bank, const BankLayout& layout);

// The category (0 to 5) that question q belongs to, or -1.
int CategoryOfQuestion(const BankLayout& layout, int32_t question);

}  // namespace brainspin::bank

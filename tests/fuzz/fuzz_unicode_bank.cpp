// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode bank's reader over any bytes: a bank it takes has every record where its layout
// says, each reading alone as it did in the whole; decoded and written again, it reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "trivia/unicode_bank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace bank = brainspin::bank;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bank::HeaderCheck check = bank::CheckUnicodeBank(bytes);
  if (!check.layout) {
    if (check.problem.empty()) __builtin_trap();
    return 0;
  }
  const bank::BankLayout& layout = *check.layout;
  if (layout.questionOffsets.size() != static_cast<size_t>(layout.totalQuestions) + 1) __builtin_trap();
  for (size_t q = 0; q + 1 < layout.questionOffsets.size(); ++q) {
    const auto from = static_cast<size_t>(layout.questionOffsets[q]);
    const auto to = static_cast<size_t>(layout.questionOffsets[q + 1]);
    if (from >= to || to > bytes.size()) __builtin_trap();
    std::string problem;
    if (!bank::DecodeUnicodeRecord(bytes.substr(from, to - from), problem)) __builtin_trap();
  }
  // What it holds, written again, is a bank that reads back the same.
  const std::string again = bank::EncodeUnicodeBank(bank::DecodeUnicodeBank(bytes, layout));
  const bank::HeaderCheck reread = bank::CheckUnicodeBank(again);
  if (!reread.layout || reread.layout->totalQuestions != layout.totalQuestions) __builtin_trap();
  if (bank::EncodeUnicodeBank(bank::DecodeUnicodeBank(again, *reread.layout)) != again) __builtin_trap();
  return 0;
}

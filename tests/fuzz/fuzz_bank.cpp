// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question-bank reader over any bytes: the header check, then the record checks and the
// category lookup of every question a sound header announces.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "trivia/bank_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const brainspin::bank::HeaderCheck check = brainspin::bank::CheckHeader(bytes, static_cast<int64_t>(size));
  if (!check.layout) return 0;
  for (const auto& problem : brainspin::bank::CheckRecords(bytes, *check.layout)) {
    if (brainspin::bank::CategoryOfQuestion(*check.layout, problem.question) < 0) __builtin_trap();
  }
  return 0;
}

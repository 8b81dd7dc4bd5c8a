// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of all games with a set over any bytes: read, and what was read written and read
// back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "persist/set_record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto record = brainspin::DecodeSetRecord(text, why);
  if (!record) {
    if (why.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const auto again = brainspin::DecodeSetRecord(brainspin::EncodeSetRecord(*record), why);
  if (!again || again->order != record->order || again->figures.spins != record->figures.spins ||
      again->laterLines != record->laterLines) {
    __builtin_trap();
  }
  return 0;
}

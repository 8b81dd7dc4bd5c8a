// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every quiz format's reader over any bytes, then the assembly of sets from what it read: every
// question is either kept or listed as skipped, and a set given whole is one a bank can hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quiz_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!brainspin::fuzzing::QuizReadersFault(text, brainspin::quiz::QuizFormats()).empty()) __builtin_trap();
  return 0;
}

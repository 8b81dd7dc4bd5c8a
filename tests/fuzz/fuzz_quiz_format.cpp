// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One quiz format's reader over any bytes, then the assembly of sets from what it read: every
// question is either kept or listed as skipped. Built once for each format, named by the row's
// name for the tool (BRAINSPIN_FUZZ_FORMAT), so the fuzzer spends all its time on that reader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "quiz_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const brainspin::quiz::QuizFormat* format = brainspin::quiz::FormatForTool(BRAINSPIN_FUZZ_FORMAT);
  if (format == nullptr) __builtin_trap();  // no row of the table has that name
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!brainspin::fuzzing::QuizReadersFault(text, std::span(format, 1)).empty()) __builtin_trap();
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set's source over any bytes: set.txt before the first NUL byte and questions.csv after it (or,
// with no NUL, questions.csv under a set.txt of our own). Whatever compiles is written back as
// source, and that source compiles without fault to the same bank, and writes back as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "quiz/set_source.h"
#include "trivia/bank_content.h"

namespace {

constexpr const char* kSetText =
    "title: Fuzzed\ncategory 1: A\ncategory 2: B\ncategory 3: C\ncategory 4: D\ncategory 5: E\ncategory 6: F\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace quiz = brainspin::quiz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  quiz::SourceFiles files;
  if (const size_t nul = input.find('\0'); nul != std::string_view::npos) {
    files.setText = input.substr(0, nul);
    files.questionsCsv = input.substr(nul + 1);
  } else {
    files.setText = kSetText;
    files.questionsCsv = input;
  }
  const quiz::CompileResult compiled = quiz::CompileSource(files, "fuzz");
  if (!compiled.errors.empty()) return 0;
  const quiz::SourceFiles written = quiz::WriteSource(compiled.content);
  const quiz::CompileResult again = quiz::CompileSource(written, "fuzz");
  if (!again.errors.empty()) __builtin_trap();
  if (brainspin::bank::EncodeBank(again.content) != brainspin::bank::EncodeBank(compiled.content)) __builtin_trap();
  const quiz::SourceFiles rewritten = quiz::WriteSource(again.content);
  if (rewritten.setText != written.setText || rewritten.questionsCsv != written.questionsCsv) __builtin_trap();
  return 0;
}

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "state/files/game_directory.h"
#include "support/bank_bytes.h"

namespace brainspin::testing {

inline constexpr const char* kSetText =
    "# a test set\n"
    "title: Test Set\n"
    "category 1: One\ncategory 2: Two\ncategory 3: Three\n"
    "category 4: Four\ncategory 5: Five\ncategory 6: Six\n";
inline constexpr const char* kCsvHeader = "category,question,answer,wrong1,wrong2,wrong3\n";

// Runs qbk with its output and errors caught.
struct QbkRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Calls the tool inside the test process; a test passes formats to try a table other than the
// game's.
inline QbkRun Qbk(const std::vector<std::string>& args,
                  std::span<const quiz::QuizFormat> formats = quiz::QuizFormats()) {
  std::ostringstream out;
  std::ostringstream err;
  QbkRun run;
  run.status = qbk::RunQbk(args, out, err, formats);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// When ReadFileBytes gives no value, a marker text takes its place and shows up in the failed
// comparison.
inline std::string Bytes(const std::string& path) { return ReadFileBytes(path).value_or("<missing>"); }

}  // namespace brainspin::testing

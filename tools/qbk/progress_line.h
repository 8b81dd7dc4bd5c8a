// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace qbk {

// How far long work is, on one line of a terminal that it keeps rewriting ("brainspin-qbk: reading
// quiz.json... 42 %"), and takes away when the work is done. Work that ends within `delay` shows
// nothing, nor does any without a terminal (a pipe or a file gets only the command's report).
class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kDelay{300};

  // `label` is shown as given: the caller makes it safe to print.
  ProgressLine(std::ostream* terminal, std::string label, std::chrono::milliseconds delay = kDelay);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // The work is `fraction` (0 to 1) done.
  void operator()(double fraction);

 private:
  std::ostream* terminal_;
  std::string label_;
  Clock::time_point showFrom_;
  int shown_ = -1;  // the percentage on the line, or -1 before the line is shown
  size_t width_ = 0;
};

}  // namespace qbk

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_line.h"

#include <algorithm>
#include <cmath>

namespace qbk {

ProgressLine::ProgressLine(std::ostream* terminal, std::string label, std::chrono::milliseconds delay)
    : terminal_(terminal), label_(std::move(label)), showFrom_(Clock::now() + delay) {}

ProgressLine::~ProgressLine() {
  // The line is blanked and the cursor left at its start, for the report that follows.
  if (shown_ >= 0) *terminal_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
}

void ProgressLine::operator()(double fraction) {
  if (terminal_ == nullptr || Clock::now() < showFrom_) return;
  const int percent = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100));
  if (percent == shown_) return;
  shown_ = percent;
  const std::string line = label_ + " " + std::to_string(percent) + " %";
  width_ = std::max(width_, line.size());
  *terminal_ << '\r' << line << std::flush;
}

}  // namespace qbk

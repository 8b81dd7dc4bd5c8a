// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include "state/model/ports.h"

namespace brainspin {

// The game's millisecond clock: monotonic, 64 bits, counted from the moment it was made.
class SteadyClock final : public Clock {
 public:
  SteadyClock() { timer_.start(); }
  int64_t NowMs() override { return timer_.elapsed(); }
  // The same clock in nanoseconds, for waits that must end within the millisecond.
  int64_t NowNs() const { return timer_.nsecsElapsed(); }

 private:
  QElapsedTimer timer_;
};

}  // namespace brainspin

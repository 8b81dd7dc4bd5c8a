// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/steady_clock.h"
#include "state/model/ports.h"

namespace brainspin {

// How a handler that holds the thread lets the window live: pending events run, and the thread
// sleeps until the deadline. Once the window is closing every wait returns at once, so a running
// spin unwinds quickly.
class QtEventPump final : public EventPump {
 public:
  explicit QtEventPump(SteadyClock& clock) : clock_(clock) {}

  void RunEventsOnce(int64_t deadlineMs) override;
  void SleepUntil(int64_t deadlineMs) override;
  bool Closing() const override { return closing_; }

  void SetClosing() { closing_ = true; }

 private:
  SteadyClock& clock_;
  bool closing_ = false;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <memory>

#include "platform/steady_clock.h"
#include "state/model/ports.h"

namespace brainspin {

// How a handler that holds the thread lets the window live. Every wait answers what comes in as
// it comes: the window system's paint requests and the calls of assistive technology (a screen
// reader asks for names and states one call after another, and waits for each answer), so that
// nothing stalls while the reels turn, the lamp flashes or a sound plays. Once the window is
// closing every wait returns at once, so a running spin unwinds quickly.
class QtEventPump final : public EventPump {
 public:
  explicit QtEventPump(SteadyClock& clock);
  ~QtEventPump() override;
  QtEventPump(const QtEventPump&) = delete;
  QtEventPump& operator=(const QtEventPump&) = delete;

  // Between two frames of the reels: every event is handled as it comes until the deadline.
  void RunEventsOnce(int64_t deadlineMs) override;
  // The lever pull, the lamp flash, a sound played to its end: timers wait, and what the player
  // does (keys, clicks) is held back and handled, in order, once the wait is over, as if the
  // thread had slept; the rest is answered meanwhile.
  void SleepUntil(int64_t deadlineMs) override;
  bool Closing() const override { return closing_; }

  void SetClosing() { closing_ = true; }

 private:
  class Alarm;
  class HeldInput;
  void ServeUntil(int64_t deadlineMs, QEventLoop::ProcessEventsFlags flags);

  SteadyClock& clock_;
  bool closing_ = false;
  std::unique_ptr<Alarm> alarm_;
  std::unique_ptr<HeldInput> held_;
};

}  // namespace brainspin

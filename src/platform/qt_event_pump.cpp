// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace brainspin {
namespace {

constexpr int64_t kNsPerMs = 1'000'000;

}  // namespace

// Each step of the reels runs the pending events once and then sleeps to the step's deadline, so
// an event that comes during the sleep (a repaint, the window closing) waits at most one step,
// 61 ms at the slowest speed. Waiting for events instead would wake the thread once more every
// step, through a timer, for nothing but that. What came during the sleep runs once more just
// before the next frame is drawn: among it is the compositor's word that it has done with the
// window's last buffer, which the frame then paints into again, where it would otherwise copy the
// whole window into a second buffer first (Qt's Wayland backing store; mutter releases late).
void QtEventPump::RunEventsOnce(int64_t deadlineMs) {
  if (closing_) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (closing_ || deadlineMs * kNsPerMs <= clock_.NowNs()) return;
  SleepUntil(deadlineMs);
  if (!closing_) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::SleepUntil(int64_t deadlineMs) {
  if (closing_) return;
  const int64_t remaining = deadlineMs * kNsPerMs - clock_.NowNs();
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
}

}  // namespace brainspin

#include "platform/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace brainspin {
namespace {

constexpr int64_t kNsPerMs = 1'000'000;

int WaitMs(int64_t remainingNs) {
  return static_cast<int>(std::min<int64_t>(remainingNs / kNsPerMs, std::numeric_limits<int>::max()));
}

}  // namespace

QtEventPump::QtEventPump(SteadyClock& clock) : clock_(clock) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
}

// The deadline is a reading of the millisecond clock; it has come when the clock's nanoseconds
// reach deadline x 10^6. Timers only wake within a millisecond, so the wait hands its last
// fraction of a millisecond to an exact sleep: the reels keep their pace instead of each frame
// coming up to a millisecond late.
void QtEventPump::RunEventsOnce(int64_t deadlineMs) {
  if (closing_) return;
  const int64_t remaining = deadlineMs * kNsPerMs - clock_.NowNs();
  if (remaining < 2 * kNsPerMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    SleepUntil(deadlineMs);
    return;
  }
  // The timer only wakes the wait below, a little early; the first event to arrive, or its
  // timeout, ends it. Woken by the timer, the rest is slept at once; woken by an event, the caller
  // comes back for the rest.
  wake_.start(WaitMs(remaining) - 1);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  if (!wake_.isActive()) {
    SleepUntil(deadlineMs);
  } else {
    wake_.stop();
  }
}

void QtEventPump::SleepUntil(int64_t deadlineMs) {
  if (closing_) return;
  const int64_t remaining = deadlineMs * kNsPerMs - clock_.NowNs();
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
}

}  // namespace brainspin

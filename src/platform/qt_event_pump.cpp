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

int WaitMs(int64_t remaining) {
  return static_cast<int>(std::min<int64_t>(remaining, std::numeric_limits<int>::max()));
}

}  // namespace

void QtEventPump::RunEventsOnce(int64_t deadlineMs) {
  if (closing_) return;
  const int64_t remaining = deadlineMs - clock_.NowMs();
  if (remaining <= 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer only wakes the wait below; the first event to arrive, or its timeout, ends it.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(WaitMs(remaining));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtEventPump::SleepUntil(int64_t deadlineMs) {
  if (closing_) return;
  const int64_t remaining = deadlineMs - clock_.NowMs();
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
}

}  // namespace brainspin

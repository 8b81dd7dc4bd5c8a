// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_event_pump.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace brainspin {
namespace {

constexpr int64_t kNsPerMs = 1'000'000;
constexpr int64_t kNsPerSecond = 1'000'000'000;

// What a player does with the keyboard and the mouse.
bool IsPlayerInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

bool IsKey(const QEvent& event) { return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease; }

}  // namespace

// Wakes the waiting thread at a deadline without a timer event (timers wait during a hold): a
// timer file whose expiry the event loop sees as a socket that can be read. It is set only while
// the game waits, so the end-to-end tests tell a wait (blocked in poll like the idle event loop)
// from idleness by it.
class QtEventPump::Alarm {
 public:
  Alarm() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      // Read only to be told again; how many times it expired does not matter.
      uint64_t expiries = 0;
      if (read(fd_, &expiries, sizeof expiries) < 0) expiries = 0;
    });
  }
  ~Alarm() {
    notifier_.reset();
    if (fd_ >= 0) close(fd_);
  }
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  // False when the system gave no timer file: the caller then sleeps.
  bool Set(int64_t afterNs) {
    if (fd_ < 0) return false;
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(afterNs / kNsPerSecond);
    when.it_value.tv_nsec = static_cast<long>(afterNs % kNsPerSecond);
    armed_ = timerfd_settime(fd_, 0, &when, nullptr) == 0;
    return armed_;
  }
  // The timer is set only while a wait lasts (what an outside observer can tell a wait by).
  void Clear() {
    if (!armed_) return;
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
    armed_ = false;
  }

 private:
  int fd_;
  bool armed_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Holds back the player's keys and clicks while the game holds the thread, and hands them on in
// order afterwards. A key the keyboard sends goes on while assistive technology listens: Qt's
// bridge gives it to the screen reader first and back to the program once it has been seen, and
// what comes back is held here.
class QtEventPump::HeldInput final : public QObject {
 public:
  HeldInput() { QCoreApplication::instance()->installEventFilter(this); }
  ~HeldInput() override {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;

  void Hold() { holding_ = true; }
  void Release() {
    holding_ = false;
    for (auto& [target, event] : std::exchange(held_, {})) {
      if (target != nullptr) QCoreApplication::postEvent(target, event.release());
    }
  }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!holding_ || !IsPlayerInput(*event)) return false;
    if (event->spontaneous() && IsKey(*event) && QAccessible::isActive()) return false;
    held_.emplace_back(target, event->clone());
    return true;
  }

 private:
  bool holding_ = false;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

QtEventPump::QtEventPump(SteadyClock& clock)
    : clock_(clock), alarm_(std::make_unique<Alarm>()), held_(std::make_unique<HeldInput>()) {}

QtEventPump::~QtEventPump() = default;

void QtEventPump::RunEventsOnce(int64_t deadlineMs) { ServeUntil(deadlineMs, QEventLoop::AllEvents); }

void QtEventPump::SleepUntil(int64_t deadlineMs) {
  held_->Hold();
  ServeUntil(deadlineMs, QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
  held_->Release();
}

// What is pending runs at once; then the thread waits for the next event or the deadline,
// whichever comes first, and handles it.
void QtEventPump::ServeUntil(int64_t deadlineMs, QEventLoop::ProcessEventsFlags flags) {
  if (closing_) return;
  QCoreApplication::processEvents(flags);
  while (!closing_) {
    const int64_t remaining = deadlineMs * kNsPerMs - clock_.NowNs();
    if (remaining <= 0) break;
    if (!alarm_->Set(remaining)) {
      std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
      return;
    }
    QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
  }
  alarm_->Clear();
}

}  // namespace brainspin

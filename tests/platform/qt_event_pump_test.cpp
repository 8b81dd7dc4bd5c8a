// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the game waits while it holds the thread: what comes in is answered as it comes (a call of
// assistive technology arrives from the bus's own thread), the player's keys and clicks wait for
// the end of a hold and then come in their order, and a hold runs no timer.
#include "platform/qt_event_pump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string>
#include <thread>

namespace brainspin {
namespace {

// A widget that notes the keys it is given.
class KeyNotes final : public QWidget {
 public:
  std::string keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override { keys += event->text().toStdString(); }
};

// Calls `run` on the pump's thread from another thread, `afterMs` from now, as the accessibility
// bus's thread hands over a call.
std::thread CallLater(QObject& context, int afterMs, std::function<void()> run) {
  return std::thread([&context, afterMs, run = std::move(run)] {
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    QMetaObject::invokeMethod(&context, run, Qt::QueuedConnection);
  });
}

struct Pump {
  SteadyClock clock;
  QtEventPump pump{clock};
};

// A call that comes in the middle of a wait is answered then, not once the wait is over; the
// wait still lasts to its deadline. So it is between two frames of the reels and in a hold.
TEST(QtEventPump, AnswersWhatComesInAsItComes) {
  Pump p;
  QObject context;
  for (const bool hold : {false, true}) {
    int64_t answeredAt = -1;
    const int64_t start = p.clock.NowMs();
    std::thread caller = CallLater(context, 50, [&] { answeredAt = p.clock.NowMs(); });
    if (hold) {
      p.pump.SleepUntil(start + 400);
    } else {
      p.pump.RunEventsOnce(start + 400);
    }
    caller.join();
    EXPECT_GE(answeredAt, start + 50) << hold;
    EXPECT_LT(answeredAt, start + 400) << "answered only once the wait was over; hold " << hold;
    EXPECT_GE(p.clock.NowMs(), start + 400) << hold;
  }
}

// The player's keys wait for the end of a hold, as if the thread had slept, and then come in the
// order they were pressed; between two frames of the reels they come at once.
TEST(QtEventPump, HoldsThePlayersKeysUntilTheHoldIsOver) {
  Pump p;
  KeyNotes widget;
  QObject context;
  std::string duringHold = "-";
  std::thread caller = CallLater(context, 30, [&] { duringHold = widget.keys; });
  QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
  QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
  p.pump.SleepUntil(p.clock.NowMs() + 150);
  caller.join();
  EXPECT_EQ(duringHold, "") << "a key came in during the hold";
  EXPECT_EQ(widget.keys, "");
  QCoreApplication::processEvents();
  EXPECT_EQ(widget.keys, "ab");

  QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c")));
  p.pump.RunEventsOnce(p.clock.NowMs() + 50);
  EXPECT_EQ(widget.keys, "abc");
}

// A hold runs no timer (the banner pauses while the lamp flashes); the reel loop's wait does.
TEST(QtEventPump, AHoldRunsNoTimer) {
  Pump p;
  int fired = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
  timer.start(10);
  p.pump.SleepUntil(p.clock.NowMs() + 100);
  EXPECT_EQ(fired, 0);
  p.pump.RunEventsOnce(p.clock.NowMs() + 100);
  EXPECT_GT(fired, 0);
}

// Once the window is closing every wait returns at once.
TEST(QtEventPump, ClosingEndsEveryWait) {
  Pump p;
  p.pump.SetClosing();
  const int64_t start = p.clock.NowMs();
  p.pump.SleepUntil(start + 5000);
  p.pump.RunEventsOnce(start + 5000);
  EXPECT_TRUE(p.pump.Closing());
  EXPECT_LT(p.clock.NowMs(), start + 5000);
}

}  // namespace
}  // namespace brainspin

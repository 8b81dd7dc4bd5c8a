// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/signal_pipe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

namespace brainspin {
namespace {

bool CaughtByDefault(int number) {
  struct sigaction now {};
  sigaction(number, nullptr, &now);
  return now.sa_handler == SIG_DFL;
}

// A signal becomes one call in the event loop, never a call inside the handler; signals that
// come together are one call; once the pipe is gone the signals mean what they did.
TEST(SignalPipe, CallsInTheEventLoopAndGivesTheSignalsBack) {
  int calls = 0;
  {
    SignalPipe pipe({SIGUSR2, SIGHUP}, [&calls] { ++calls; });
    ASSERT_TRUE(pipe.Listening());
    EXPECT_FALSE(CaughtByDefault(SIGUSR2));
    std::raise(SIGUSR2);
    std::raise(SIGHUP);
    EXPECT_EQ(calls, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    std::raise(SIGHUP);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 2);
  }
  EXPECT_TRUE(CaughtByDefault(SIGUSR2));
  EXPECT_TRUE(CaughtByDefault(SIGHUP));
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <utility>

namespace brainspin {
namespace {

// Where the handler writes for each signal: one more than the write end of its SignalPipe's pipe,
// or 0 for none (so that the array starts empty without a constructor).
std::array<std::atomic<int>, NSIG> writeEnds;

extern "C" void OnSignal(int signalNumber) {
  const int fd = writeEnds[static_cast<size_t>(signalNumber)].load(std::memory_order_relaxed) - 1;
  if (fd < 0) return;
  const char byte = 1;
  // Nothing to do when the pipe is full: a call is already on its way.
  [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signalNumbers, std::function<void()> arrived)
    : signals_(signalNumbers), arrived_(std::move(arrived)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : signals_) {
    writeEnds[static_cast<size_t>(number)].store(pipe_[1] + 1);
    sigaction(number, &action, nullptr);
  }
}

SignalPipe::~SignalPipe() {
  if (notifier_ == nullptr) return;
  for (const int number : signals_) {
    signal(number, SIG_DFL);
    writeEnds[static_cast<size_t>(number)].store(0);
  }
  notifier_.reset();
  for (int& fd : pipe_) {
    ::close(fd);
    fd = -1;
  }
}

void SignalPipe::Drain() {
  char bytes[64];
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  arrived_();
}

}  // namespace brainspin

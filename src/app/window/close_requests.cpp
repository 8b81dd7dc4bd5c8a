// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/close_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QWidget>
#include <csignal>
#include <cstdint>

namespace brainspin {
namespace {

// The signal handler only writes a byte here; the event loop reads it and closes the window.
int signalPipe[2] = {-1, -1};

extern "C" void OnCloseSignal(int /*signal*/) {
  const char byte = 1;
  // Nothing to do when the pipe is full: a close is already on its way.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// The X protocol's DestroyNotify event as the xcb connection delivers it: its code, then the
// window that was destroyed at byte 8.
constexpr uint8_t kDestroyNotify = 17;
struct DestroyNotify {
  uint8_t responseType;
  uint8_t pad;
  uint16_t sequence;
  uint32_t event;
  uint32_t window;
};

}  // namespace

CloseRequests::CloseRequests(QWidget& window) : window_(window) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { SignalArrived(); });
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
  }
  QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequests::~CloseRequests() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  notifier_.reset();
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void CloseRequests::SignalArrived() {
  char bytes[64];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  window_.close();
}

bool CloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto* event = static_cast<const DestroyNotify*>(message);
  if ((event->responseType & 0x7F) != kDestroyNotify) return false;
  const QWidget* top = window_.window();
  if (top->internalWinId() != 0 && event->window == static_cast<uint32_t>(top->internalWinId())) {
    // Nothing is left to show: the program ends as after a close, without drawing again.
    window_.close();
    QCoreApplication::quit();
  }
  return false;
}

}  // namespace brainspin

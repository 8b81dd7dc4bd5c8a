// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/close_requests.h"

#include <QCoreApplication>
#include <QWidget>
#include <csignal>
#include <cstdint>

namespace brainspin {
namespace {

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

CloseRequests::CloseRequests(QWidget& window)
    : window_(window), signals_({SIGTERM, SIGINT}, [this] { window_.close(); }) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequests::~CloseRequests() { QCoreApplication::instance()->removeNativeEventFilter(this); }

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

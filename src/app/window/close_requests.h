// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "platform/signal_pipe.h"

class QWidget;

namespace brainspin {

// The ways a desktop asks the game to end besides its close box: SIGTERM (a logout, `kill`) and
// SIGINT (Ctrl+C in a terminal) close the main window through its ordinary close path, so a spin
// unwinds and the program ends with status 0; the window destroyed under the game (its X window
// gone) ends it too. Made once, after the main window exists; lives while it does.
class CloseRequests final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit CloseRequests(QWidget& window);
  ~CloseRequests() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  SignalPipe signals_;
};

}  // namespace brainspin

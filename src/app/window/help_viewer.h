// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "app/window/manual_view.h"
#include "state/model/ports.h"

namespace brainspin {

// The program's own help viewer: one window, made on first use and reused, showing the manual
// from its start (ManualView: read part by part, Escape closes it). F1 pressed in any window of the
// program opens it (an application-wide event filter), which is also how Help > Manual reaches it.
class HelpViewer final : public QObject {
 public:
  HelpViewer(std::string manualPath, MessagePort& messages);
  ~HelpViewer() override;

  // Shows the manual, or a message box when it is missing.
  void Open();
  // The viewer window, once it exists.
  ManualView* window() const { return window_; }
  int timesOpened() const { return opened_; }
  void Close();
  // Whether F1 pressed in `target`'s window may open the manual now: the main window's F1 is its
  // Help > Manual, locked with the menus while the machine is busy. Every F1 may, unless set.
  void SetKeyGate(std::function<bool(const QObject* target)> allowed) { keyAllowed_ = std::move(allowed); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string manualPath_;
  MessagePort& messages_;
  QPointer<ManualView> window_;
  int opened_ = 0;
  std::function<bool(const QObject*)> keyAllowed_;
};

}  // namespace brainspin

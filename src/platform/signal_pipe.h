// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace brainspin {

// Unix signals turned into a call in the event loop. A signal handler may do almost nothing
// safely, so the one installed here writes a byte into a pipe of this object's; the event loop
// sees the pipe readable, empties it and calls `arrived` once for the signals that came. While the
// object lives its signals are caught (a second SignalPipe must not take the same ones); when it
// goes they have their default meaning again. Without a pipe (the system refused one) nothing is
// caught and Listening() is false.
class SignalPipe final : public QObject {
 public:
  SignalPipe(std::initializer_list<int> signalNumbers, std::function<void()> arrived);
  ~SignalPipe() override;
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  bool Listening() const { return notifier_ != nullptr; }

 private:
  void Drain();

  std::vector<int> signals_;
  std::function<void()> arrived_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace brainspin

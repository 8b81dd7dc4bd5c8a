// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/work_progress.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <thread>

namespace brainspin {
namespace {

// How often the window looks at what the work told.
constexpr int kPollMs = 50;
constexpr int kSteps = 1000;
constexpr int kUnknown = -1;

// The window goes when the work is done, never before. It has nothing to cancel, and gone while
// the work went on (Escape, a pad's B, the close box) it would leave the game's window free under
// a running import: the menus live again, and the import's window popping up later from nowhere.
class WorkWindow final : public QProgressDialog {
 public:
  using QProgressDialog::QProgressDialog;
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

bool RunWithProgress(QWidget* parent, const QString& title, const QString& label,
                     const std::function<void(const ReportProgress& report)>& work) {
  std::atomic<int> steps{kUnknown};
  std::atomic<bool> done{false};
  QEventLoop loop;
  WorkWindow window(label, QString(), 0, kSteps, parent);
  window.setObjectName(QStringLiteral("workProgress"));
  window.setWindowTitle(title);
  window.setWindowModality(Qt::WindowModal);
  window.setCancelButton(nullptr);
  window.setAutoClose(false);
  window.setAutoReset(false);
  window.setMinimumDuration(kProgressDelayMs);
  window.setValue(0);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &window, [&window, &steps] {
    const int now = steps.load();
    // A work that cannot say how far it is shows a bar that moves to and fro.
    if (now == kUnknown) {
      window.setRange(0, 0);
    } else {
      window.setRange(0, kSteps);
      window.setValue(now);
    }
  });
  poll.start(kPollMs);
  const ReportProgress report = [&steps](double fraction) {
    steps.store(fraction < 0 ? kUnknown : static_cast<int>(std::lround(std::min(fraction, 1.0) * kSteps)));
  };
  std::thread worker([&] {
    work(report);
    done.store(true);
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  // The loop ends when the work is done, or earlier when the program is told to end.
  if (!done.load()) loop.exec();
  const bool finished = done.load();
  worker.join();
  return finished;
}

}  // namespace brainspin

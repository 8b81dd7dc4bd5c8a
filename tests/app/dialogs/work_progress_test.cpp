// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Long work (the reading of a large quiz) runs while the game's window stays live: events are
// handled all the while, and once the work has taken a while a window says what it does and how
// far it is. The work here waits until the test has seen that, so nothing depends on how fast the
// machine is.
#include "app/dialogs/work_progress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

namespace brainspin {
namespace {

QProgressDialog* ShownProgress() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* progress = qobject_cast<QProgressDialog*>(widget);
    if (progress != nullptr && progress->isVisible()) return progress;
  }
  return nullptr;
}

// The work blocks until `release`; meanwhile a timer of the window's thread keeps ticking, and the
// progress window comes up with the label and the fraction the work told.
TEST(WorkProgress, TheWindowStaysLiveAndShowsHowFar) {
  QWidget window;
  window.show();
  std::atomic<bool> release{false};
  int ticks = 0;
  QString label;
  int value = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    ++ticks;
    if (QProgressDialog* progress = ShownProgress(); progress != nullptr && progress->value() == 500) {
      label = progress->labelText();
      value = progress->value();
      release = true;
    }
  });
  watch.start(10);
  // A guard against a hang, no measure of speed: the test fails if the window never shows.
  QTimer::singleShot(20000, [&release] { release = true; });
  const bool finished = RunWithProgress(&window, QStringLiteral("Import Quiz"), QStringLiteral("Reading quiz.json…"),
                                        [&release](const ReportProgress& report) {
                                          report(0.5);
                                          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                        });
  EXPECT_TRUE(finished);
  EXPECT_GT(ticks, 1);
  EXPECT_EQ(label, QStringLiteral("Reading quiz.json…"));
  EXPECT_EQ(value, 500);
  EXPECT_EQ(ShownProgress(), nullptr) << "the progress window stays after the work";
}

// The progress window cannot be sent away while the work runs: Escape (a pad's B too) and its
// close box leave it up, and the game's window stays blocked under it until the work is done.
TEST(WorkProgress, TheWindowStaysUntilTheWorkIsDone) {
  QWidget window;
  window.show();
  std::atomic<bool> release{false};
  bool tried = false;
  bool stayed = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QProgressDialog* progress = ShownProgress();
    if (progress == nullptr) return;
    if (!tried) {
      tried = true;
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(progress, &escape);
      progress->close();
      return;
    }
    // A tick later, when whatever the tries queued has run.
    stayed = progress->isVisible() && QApplication::activeModalWidget() == progress;
    release = true;
  });
  watch.start(10);
  QTimer::singleShot(20000, [&release] { release = true; });
  bool ran = false;
  const bool finished =
      RunWithProgress(&window, QStringLiteral("Import Quiz"), QStringLiteral("Reading"), [&](const ReportProgress&) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ran = true;
      });
  EXPECT_TRUE(tried);
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ShownProgress(), nullptr);
}

// Told to end while the work runs (the window closed, SIGTERM), the game lets the work finish and
// hears that it is to drop its result.
TEST(WorkProgress, AnEndMeanwhileDropsTheResult) {
  std::atomic<bool> release{false};
  QTimer::singleShot(50, [&release] {
    QCoreApplication::exit(0);
    release = true;
  });
  bool ran = false;
  const bool finished =
      RunWithProgress(nullptr, QStringLiteral("Import Quiz"), QStringLiteral("Reading"), [&](const ReportProgress&) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ran = true;
      });
  EXPECT_FALSE(finished);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace brainspin

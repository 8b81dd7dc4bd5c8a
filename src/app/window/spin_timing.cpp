// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/spin_timing.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <ctime>

namespace brainspin {
namespace {

Q_LOGGING_CATEGORY(lcTiming, "brainspin.timing", QtWarningMsg)

// CPU time of the whole process (every thread, the sound thread included), in nanoseconds.
long long ProcessCpuNs() {
  timespec now{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0;
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

void RunTimedSpin(const std::function<void()>& spin) {
  if (!lcTiming().isInfoEnabled()) {
    spin();
    return;
  }
  QElapsedTimer wall;
  const long long cpuBefore = ProcessCpuNs();
  wall.start();
  spin();
  const long long wallMs = wall.elapsed();
  const long long cpuMs = (ProcessCpuNs() - cpuBefore) / 1000000LL;
  qCInfo(lcTiming, "spin %lld ms cpu %lld ms", wallMs, cpuMs);
}

}  // namespace brainspin

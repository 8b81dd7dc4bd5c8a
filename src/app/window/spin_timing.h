// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace brainspin {

// Runs a spin the player started and, when the logging category "brainspin.timing" is enabled
// (QT_LOGGING_RULES="brainspin.timing.info=true"), reports its wall time and the process's CPU time
// spent during it: "spin 1123 ms cpu 31 ms". Off by default; the spin itself is unchanged.
void RunTimedSpin(const std::function<void()>& spin);

}  // namespace brainspin

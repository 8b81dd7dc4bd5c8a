// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "app/dialogs/app_dialogs.h"

class QWidget;

namespace brainspin {

// Runs `work` on a thread of its own, so that the game's window stays live meanwhile (it
// repaints, the desktop does not take it for hung, a screen reader still reads it). Once the work
// has taken longer than kProgressDelayMs a window titled `title` shows `label` and how far the
// work is; it is modal, so nothing else of the game can be used until the work is done, and it
// stays until then (Escape and its close box do not take it away). True when
// the work finished; false when the program was told to end first (the work was still let finish,
// and its result is to be dropped).
bool RunWithProgress(QWidget* parent, const QString& title, const QString& label,
                     const std::function<void(const ReportProgress& report)>& work);

inline constexpr int kProgressDelayMs = 300;

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace brainspin {

// The two Quick Help pictures that point a new player at the hot spots.
QImage DrawSpinHint();  // 81 x 102: "Click Here to Spin the Wheels" above an arrow down
QImage DrawBetHint();   // 159 x 39: "Click Here to Place a Bet" beside an arrow right

}  // namespace brainspin

// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "state/model/machine_layout.h"

namespace brainspin {

// A place of the machine's layout as Qt takes it.
constexpr QRect ToQRect(const layout::Rect& r) { return QRect(r.x, r.y, r.width, r.height); }

}  // namespace brainspin

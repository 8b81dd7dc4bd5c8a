// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

namespace brainspin {

// The sixteen classic display colours, by the palette index the game stores.
QRgb PaletteColor(int index);

}  // namespace brainspin

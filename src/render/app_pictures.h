// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include "render/graphics.h"

namespace brainspin {

// The pictures the window shows as child widgets over the screen, and its icon.
QImage LampPicture(const Graphics& graphics, int index);  // Lamp(0..2), 32 x 41
QImage TitlePicture(const Graphics& graphics);            // 200 x 127, shown at (360, 396)
QIcon ProgramIcon();                                      // 16 to 256 px

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_ports.h"

#include "app/window/picture_box.h"
#include "render/app_pictures.h"

namespace brainspin {

// Keeps no picture between calls; each number is resolved through graphics_.
void WindowLamp::ShowLamp(int16_t picture) { window_.lamp().ShowPictureNow(LampPicture(graphics_, picture)); }

}  // namespace brainspin

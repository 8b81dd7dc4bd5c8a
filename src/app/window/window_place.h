// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <optional>

namespace brainspin {

// Where a window kept at `saved` (its own area, frame aside) opens again, given the areas the
// screens have now for windows: at the same place while the middle of its top edge, where its title
// bar is grabbed, lies on one of them, no larger than that screen and no smaller than `least`.
// Nothing when no screen holds it any more (a screen unplugged): the window is then centred.
std::optional<QRect> PlaceOnScreens(const QRect& saved, const QList<QRect>& screens, const QSize& least);

}  // namespace brainspin

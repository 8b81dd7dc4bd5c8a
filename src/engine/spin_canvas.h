// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brainspin {

// The pictures a spin copies onto the window.
enum class SpinPicture { Lever, LeverBlank, SlotWheel, ThirdWheel };

// The window's drawing surface, as the spin animation sees it.
class SpinCanvas {
 public:
  virtual ~SpinCanvas() = default;
  // Plain pixel copy of w x h pixels from (0, sourceY) of the picture to (x, y) of the window.
  virtual void Copy(SpinPicture picture, int sourceY, int w, int h, int x, int y) = 0;
  // The pay line over the reels; it is on the window by the next Present at the latest.
  virtual void DrawPayline() = 0;
  // Shows what was drawn since the last call, at once, even where no events are handled.
  virtual void Present() = 0;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reel_animator.h"

#include "engine/reel_schedule.h"
#include "state/model/machine_layout.h"

namespace brainspin {
namespace {

constexpr int kLeverX = layout::kLever.x;
constexpr int kLeverTop = layout::kLever.y;
constexpr int kLeverStep = layout::kLeverStep;
constexpr int kLeverWidth = layout::kLever.width;
constexpr int kReelWidth = layout::kReelWidth;
constexpr int kReelHeight = layout::kReelHeight;

}  // namespace

void ReelAnimator::AnimateSpin() {
  Ports& ports = game_.ports;
  PullLever();
  if (game_.Closing()) return;

  int frame = -1;
  int64_t t = ports.clock->NowMs();
  ports.sounds->PlayReelTick();
  while (frame < kLastPlayedFrame) {
    const int64_t now = ports.clock->NowMs();
    if (now > t + game_.state.frameDelay) {
      t = now;
      ++frame;
      DrawFrame(frame);
    }
    // After the last frame the events run once more without waiting: the spin goes on at once.
    ports.pump->RunEventsOnce(frame < kLastPlayedFrame ? t + game_.state.frameDelay + 1 : now);
    if (game_.Closing()) return;
  }
}

void ReelAnimator::PullLever() {
  Ports& ports = game_.ports;
  int64_t t = ports.clock->NowMs();
  for (int k = 1; k <= 8;) {
    const int64_t now = ports.clock->NowMs();
    if (now > t + game_.state.frameDelay) {
      t = now;
      canvas_.Copy(SpinPicture::LeverBlank, 0, kLeverWidth, 70, kLeverX, kLeverTop + kLeverStep * (k - 1));
      canvas_.Copy(SpinPicture::Lever, 0, kLeverWidth, 70, kLeverX, kLeverTop + kLeverStep * k);
      canvas_.Present();
      ++k;
      continue;
    }
    ports.pump->SleepUntil(t + game_.state.frameDelay + 1);
    if (game_.Closing()) return;
  }
}

void ReelAnimator::DrawFrame(int frame) {
  const GameState& s = game_.state;
  if (frame <= 8) {
    canvas_.Copy(SpinPicture::Lever, 0, kLeverWidth, 90, kLeverX, kLeverTop + kLeverStep * (8 - frame));
  }
  const bool trivia = s.gameMode == GameMode::SlotAndTrivia;
  for (int r = 0; r < kReelCount; ++r) {
    const ReelFrame& entry = s.reelFrames[static_cast<size_t>(frame)][static_cast<size_t>(r)];
    const SpinPicture strip = (trivia && r == 2) ? SpinPicture::ThirdWheel : SpinPicture::SlotWheel;
    // A reel that shows what it showed the frame before (at rest, or a random stop drawn twice)
    // is not copied again: its window already holds that picture under the pay line.
    if (frame == 0 || entry != s.reelFrames[static_cast<size_t>(frame - 1)][static_cast<size_t>(r)]) {
      canvas_.Copy(strip, entry.offset, kReelWidth, kReelHeight, entry.x, entry.y);
    }
    canvas_.DrawPayline();
    game_.ports.sounds->PlayReelTick();
  }
  if (frame == kReelStopFrame[0] || frame == kReelStopFrame[1] || frame == kReelStopFrame[2]) {
    game_.ports.sounds->PlayReelStop();
  }
  canvas_.Present();
}

}  // namespace brainspin

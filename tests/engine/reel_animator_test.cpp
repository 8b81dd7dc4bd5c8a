// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reel_animator.h"

#include <gtest/gtest.h>

#include "engine/reel_schedule.h"
#include "engine/spin_cycle.h"
#include "support/recorder.h"

namespace brainspin {
namespace {

using testing::TestGame;

// Notes every copy onto the window with the clock's reading at that moment.
class CanvasRecorder final : public SpinCanvas {
 public:
  struct CopyCall {
    SpinPicture picture;
    int sourceY, w, h, x, y;
    int64_t at;
  };
  explicit CanvasRecorder(testing::FakeClock& clock) : clock_(clock) {}
  void Copy(SpinPicture picture, int sourceY, int w, int h, int x, int y) override {
    copies.push_back({picture, sourceY, w, h, x, y, clock_.now});
  }
  void DrawPayline() override { ++paylines; }
  void Present() override { presents.push_back(clock_.now); }

  std::vector<CopyCall> copies;
  std::vector<int64_t> presents;
  int paylines = 0;

 private:
  testing::FakeClock& clock_;
};

struct AnimatedGame : TestGame {
  explicit AnimatedGame(GameMode mode = GameMode::SlotOnly) : TestGame(mode), canvas(clock), animator(game, canvas) {
    game.ports.animation = &animator;
    SeededShuffle();
  }
  void SeededShuffle() {
    s.lastWager = 1;
    FillReelSchedule(s, random);
  }
  CanvasRecorder canvas;
  ReelAnimator animator;
};

// At every speed the lever pull and the 94 reel frames are at least frameDelay + 1 ms apart.
TEST(ReelAnimator, StepsAreFrameDelayPlusOneApart) {
  for (const int delay : {10, 25, 40, 60}) {
    AnimatedGame t;
    t.s.frameDelay = static_cast<int16_t>(delay);
    const int64_t start = t.clock.now;
    t.animator.AnimateSpin();
    ASSERT_EQ(t.canvas.presents.size(), 8u + 94u);
    int64_t previous = start;
    for (const int64_t at : t.canvas.presents) {
      EXPECT_GE(at - previous, delay + 1) << "delay " << delay;
      previous = at;
    }
    EXPECT_EQ(t.clock.now - start, 102 * (delay + 1));
  }
}

// The lever goes down 15 px per pull step and climbs back over frames 0 to 8.
TEST(ReelAnimator, LeverPullAndReturn) {
  AnimatedGame t;
  t.animator.AnimateSpin();
  std::vector<int> blankRows, leverRows, returnRows;
  for (const auto& c : t.canvas.copies) {
    if (c.picture == SpinPicture::LeverBlank) blankRows.push_back(c.y);
    if (c.picture == SpinPicture::Lever && c.h == 70) leverRows.push_back(c.y);
    if (c.picture == SpinPicture::Lever && c.h == 90) returnRows.push_back(c.y);
    if (c.picture == SpinPicture::Lever || c.picture == SpinPicture::LeverBlank) {
      EXPECT_EQ(c.x, 345);
      EXPECT_EQ(c.w, 101);
    }
  }
  EXPECT_EQ(blankRows, (std::vector<int>{128, 143, 158, 173, 188, 203, 218, 233}));
  EXPECT_EQ(leverRows, (std::vector<int>{143, 158, 173, 188, 203, 218, 233, 248}));
  EXPECT_EQ(returnRows, (std::vector<int>{248, 233, 218, 203, 188, 173, 158, 143, 128}));
}

// Each frame draws the reels from the schedule, a pay line and a tick after each reel; a reel
// that shows what it showed the frame before (at rest after its stop, or a random stop drawn
// twice) is not copied again. The stop sound comes in the frames where reels 0, 1 and 2 come to
// rest.
TEST(ReelAnimator, ReelsFollowTheScheduleWithTicksAndStops) {
  for (const GameMode mode : {GameMode::SlotOnly, GameMode::SlotAndTrivia}) {
    AnimatedGame t(mode);
    t.animator.AnimateSpin();
    // The copies expected, frame by frame and reel by reel.
    std::vector<std::pair<int, int>> expected;  // (frame, reel)
    for (int frame = 0; frame < 94; ++frame) {
      for (int reel = 0; reel < 3; ++reel) {
        const ReelFrame& e = t.s.reelFrames[static_cast<size_t>(frame)][static_cast<size_t>(reel)];
        const ReelFrame* before =
            frame == 0 ? nullptr : &t.s.reelFrames[static_cast<size_t>(frame - 1)][static_cast<size_t>(reel)];
        if (before == nullptr || before->offset != e.offset) expected.emplace_back(frame, reel);
      }
    }
    std::vector<CanvasRecorder::CopyCall> reels;
    for (const auto& c : t.canvas.copies) {
      if (c.picture == SpinPicture::SlotWheel || c.picture == SpinPicture::ThirdWheel) reels.push_back(c);
    }
    ASSERT_EQ(reels.size(), expected.size());
    for (size_t i = 0; i < reels.size(); ++i) {
      const auto [frame, reel] = expected[i];
      const ReelFrame& e = t.s.reelFrames[static_cast<size_t>(frame)][static_cast<size_t>(reel)];
      EXPECT_EQ(reels[i].sourceY, e.offset) << "frame " << frame << ", reel " << reel;
      EXPECT_EQ(reels[i].x, e.x);
      EXPECT_EQ(reels[i].y, e.y);
      EXPECT_EQ(reels[i].w, 64);
      EXPECT_EQ(reels[i].h, 132);
      // In Slot and Trivia reel 2 comes from the category strip, the others never.
      const bool category = mode == GameMode::SlotAndTrivia && reel == 2;
      EXPECT_EQ(reels[i].picture, category ? SpinPicture::ThirdWheel : SpinPicture::SlotWheel);
    }
    // Reels 0 and 1 rest for the last 24 and 12 frames: those are the copies left out at least.
    EXPECT_LE(reels.size(), 94u * 3 - 24 - 12);
    EXPECT_EQ(t.canvas.paylines, 94 * 3);
    EXPECT_EQ(t.canvas.presents.size(), 8u + 94u);
    EXPECT_EQ(t.recorder.Only("sound tick").size(), 1u + 94u * 3u);
    // Stops come after the last tick of frames 69, 81 and 93.
    std::vector<size_t> stopAfterTicks;
    size_t ticks = 0;
    for (const auto& line : t.recorder.log) {
      if (line == "sound tick") ++ticks;
      if (line == "sound stop") stopAfterTicks.push_back(ticks);
    }
    EXPECT_EQ(stopAfterTicks, (std::vector<size_t>{1 + 70 * 3, 1 + 82 * 3, 1 + 94 * 3}));
  }
}

// Events run once per reel-loop iteration and never during the lever pull, which sleeps.
TEST(ReelAnimator, EventsRunOnlyInTheReelLoop) {
  AnimatedGame t;
  int eventsDuringPull = 0;
  t.clock.onWait = [&] {
    if (t.canvas.presents.size() < 8) eventsDuringPull = std::max(eventsDuringPull, t.clock.eventRuns);
  };
  t.animator.AnimateSpin();
  EXPECT_EQ(eventsDuringPull, 0);
  EXPECT_EQ(t.clock.sleeps, 8);
  EXPECT_EQ(t.clock.eventRuns, 1 + 94);  // the first look finds the step not yet due
}

// A Spin press or Bet press that arrives while the reels roll does nothing and is not kept.
TEST(ReelAnimator, PressesDuringTheRollAreIgnored) {
  AnimatedGame t;
  t.RestOn(1, 2, 3);
  t.recorder.onAnimate = nullptr;
  int presses = 0;
  t.clock.onWait = [&] {
    if (t.clock.eventRuns == 40) {
      ++presses;
      Spin(t.game);
      PlaceBet(t.game);
    }
  };
  Spin(t.game);
  EXPECT_GE(presses, 1);
  EXPECT_EQ(t.s.spinCount, 1);
  EXPECT_EQ(t.s.wager, 0);
  EXPECT_EQ(t.recorder.Only("sound coin").size(), 0u);
  EXPECT_TRUE(t.recorder.messages.empty());
}

// Closing the window mid-roll ends the animation at once, without drawing further frames.
TEST(ReelAnimator, ClosingStopsTheRoll) {
  AnimatedGame t;
  t.clock.onWait = [&] {
    if (t.clock.eventRuns == 20) t.clock.closing = true;
  };
  t.animator.AnimateSpin();
  EXPECT_LT(t.canvas.presents.size(), 8u + 25u);
}

}  // namespace
}  // namespace brainspin

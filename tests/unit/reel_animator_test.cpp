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

// Each frame draws the three reels from the schedule with a pay line and a tick after each;
// the stop sound comes in the frames where reels 0, 1 and 2 come to rest.
TEST(ReelAnimator, ReelsFollowTheScheduleWithTicksAndStops) {
  AnimatedGame t;
  t.animator.AnimateSpin();
  int frame = 0;
  int reel = 0;
  for (const auto& c : t.canvas.copies) {
    if (c.picture != SpinPicture::SlotWheel) continue;
    const ReelFrame& e = t.s.reelFrames[static_cast<size_t>(frame)][static_cast<size_t>(reel)];
    EXPECT_EQ(c.sourceY, e.offset);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    EXPECT_EQ(c.w, 64);
    EXPECT_EQ(c.h, 132);
    if (++reel == 3) {
      reel = 0;
      ++frame;
    }
  }
  EXPECT_EQ(frame, 94);
  EXPECT_EQ(t.canvas.paylines, 94 * 3);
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

// In Slot and Trivia reel 2 comes from the category strip in every frame, the others never.
TEST(ReelAnimator, TriviaReelTwoUsesTheCategoryStrip) {
  AnimatedGame t(GameMode::SlotAndTrivia);
  t.animator.AnimateSpin();
  int third = 0;
  for (const auto& c : t.canvas.copies) {
    if (c.picture == SpinPicture::ThirdWheel) {
      ++third;
      EXPECT_EQ(c.x, 55 + 95 * 2);
    }
    if (c.picture == SpinPicture::SlotWheel) {
      EXPECT_NE(c.x, 55 + 95 * 2);
    }
  }
  EXPECT_EQ(third, 94);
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

#include "engine/reel_schedule.h"

#include <gtest/gtest.h>

#include "engine/system_random.h"
#include "support/recorder.h"

namespace brainspin {
namespace {

using testing::ScriptedRandom;

// Every draw 0 shows stop 0 in the random phase, so the reels rest five stops earlier, on 23;
// every draw 0.999 shows stop 27 and rests on 22.
TEST(ReelSchedule, RestStopIsFiveBeforeTheLastRandomStop) {
  const std::pair<double, int16_t> cases[] = {{0.0, 23}, {0.999, 22}};
  for (const auto& [draw, rest] : cases) {
    GameState s;
    ScriptedRandom random(draw);
    FillReelSchedule(s, random);
    for (int r = 0; r < kReelCount; ++r) {
      EXPECT_EQ(s.reelStops[static_cast<size_t>(r)], rest);
      EXPECT_EQ(s.reelFrames[kRestFrame][static_cast<size_t>(r)].offset, kStripPitch * rest);
    }
    EXPECT_EQ(random.draws, 37 + 49 + 61);
  }
}

// Each reel moves until its stop frame (69, 81, 93) and not after; frame 130 repeats frame 129;
// every offset stays inside one turn of the strip and every window sits where its reel belongs.
TEST(ReelSchedule, ReelsStopInTurnAndStayInsideTheStrip) {
  GameState s;
  SeededRandom random(7);
  for (int spin = 0; spin < 200; ++spin) {
    FillReelSchedule(s, random);
    for (int r = 0; r < kReelCount; ++r) {
      const auto ur = static_cast<size_t>(r);
      const int stopFrame = 69 + 12 * r;
      EXPECT_NE(s.reelFrames[static_cast<size_t>(stopFrame - 1)][ur].offset,
                s.reelFrames[static_cast<size_t>(stopFrame)][ur].offset);
      for (int f = 0; f < kFrameCount; ++f) {
        const ReelFrame& e = s.reelFrames[static_cast<size_t>(f)][ur];
        ASSERT_GE(e.offset, 0);
        ASSERT_LE(e.offset, kStripTurn - 1);
        ASSERT_EQ(e.x, 55 + 95 * r);
        ASSERT_EQ(e.y, 83);
        if (f > stopFrame) {
          ASSERT_EQ(e.offset, s.reelFrames[static_cast<size_t>(stopFrame)][ur].offset);
        }
      }
      EXPECT_EQ(s.reelFrames[kRestFrame][ur].offset % kStripPitch, 0);
      EXPECT_EQ(s.reelStops[ur], s.reelFrames[kRestFrame][ur].offset / kStripPitch);
    }
  }
}

// Before the first spin the window shows stops 3, 4 and 5.
TEST(ReelSchedule, RestingReelsShowStopsThreeToFive) {
  GameState s;
  SetRestingReels(s);
  for (int r = 0; r < kReelCount; ++r) {
    const ReelFrame& e = s.reelFrames[kRestFrame][static_cast<size_t>(r)];
    EXPECT_EQ(e.x, 55 + 95 * r);
    EXPECT_EQ(e.y, 83);
    EXPECT_EQ(e.offset, 66 * (r + 3));
  }
}

}  // namespace
}  // namespace brainspin

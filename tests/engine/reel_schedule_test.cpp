// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reel_schedule.h"

#include <gtest/gtest.h>

#include <vector>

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

// Every frame of every reel, with a distinct draw behind each random stop: the draws are taken
// frame by frame and within a frame reel by reel, each reel's random phase lasts 37 + 12 r frames,
// then the strip slows by the steps of its phases (32 x 4, 16 x 3, 8 x 16, 4 x 3, 2 x 7), wrapping
// below 0, and rests from frame 70 + 12 r on; frame 130 repeats frame 129.
TEST(ReelSchedule, EveryFrameFollowsTheDrawsAndTheSlowingSteps) {
  constexpr int kDraws = 37 + 49 + 61;
  // Draw n shows stop (11 n + 5) mod 28: neighbouring draws never show the same stop.
  std::vector<double> draws;
  for (int n = 0; n < kDraws; ++n) draws.push_back(((11 * n + 5) % 28 + 0.5) / 28.0);
  const auto drawnStop = [](int n) { return (11 * n + 5) % 28; };
  const struct {
    int frames;
    int step;
  } slowing[] = {{4, 32}, {3, 16}, {16, 8}, {3, 4}, {7, 2}};

  GameState s;
  ScriptedRandom random(draws);
  FillReelSchedule(s, random);
  ASSERT_EQ(random.draws, kDraws);

  // The draw index of (frame, reel) in frame-then-reel order.
  int drawIndex[61][3];
  int next = 0;
  for (int f = 0; f < 61; ++f) {
    for (int r = 0; r < 3; ++r) drawIndex[f][r] = f < 37 + 12 * r ? next++ : -1;
  }
  for (int r = 0; r < kReelCount; ++r) {
    std::vector<int> expected;  // offsets of frames 0 to 129
    for (int f = 0; f < 37 + 12 * r; ++f) expected.push_back(66 * drawnStop(drawIndex[f][r]));
    for (const auto& phase : slowing) {
      for (int i = 0; i < phase.frames; ++i) expected.push_back((expected.back() - phase.step + 1848) % 1848);
    }
    ASSERT_EQ(expected.size(), static_cast<size_t>(70 + 12 * r));
    while (expected.size() < 130) expected.push_back(expected.back());
    expected.push_back(expected.back());  // frame 130, at rest
    for (int f = 0; f < kFrameCount; ++f) {
      const ReelFrame& e = s.reelFrames[static_cast<size_t>(f)][static_cast<size_t>(r)];
      ASSERT_EQ(e.offset, expected[static_cast<size_t>(f)]) << "reel " << r << " frame " << f;
      ASSERT_EQ(e.x, 55 + 95 * r);
      ASSERT_EQ(e.y, 83);
    }
    EXPECT_EQ(s.reelStops[static_cast<size_t>(r)], (drawnStop(drawIndex[36 + 12 * r][r]) + 23) % 28);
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

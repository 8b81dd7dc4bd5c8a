// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where the machine's parts sit on the window's 564 x 527 screen, in pixels, for every layer that
// draws, animates or hit-tests them. Qt-free, so the rules and the tools read the same numbers.
namespace brainspin::layout {

struct Rect {
  int x;
  int y;
  int width;
  int height;
};

// The screen below the menu bar, and the grey of everything the cabinet does not cover.
constexpr int kScreenWidth = 564;
constexpr int kScreenHeight = 527;
constexpr uint32_t kWindowBackground = 0xFF808080;

// The reels: reel r's window is drawn at (kReelLeft + kReelSpacing x r, kReelTop).
constexpr int16_t kReelLeft = 55;
constexpr int16_t kReelTop = 83;
constexpr int kReelSpacing = 95;
constexpr int kReelWidth = 64;
constexpr int kReelHeight = 132;

// Reel r's window, where its symbols show.
constexpr Rect ReelWindow(int reel) { return {kReelLeft + kReelSpacing * reel, kReelTop, kReelWidth, kReelHeight}; }

// The lever at rest, and how far each step of a pull moves it down.
constexpr Rect kLever{345, 128, 101, 226};
constexpr int kLeverStep = 15;

// The two click areas: Spin over the lever knob, Bet over the bet label on the dome.
constexpr Rect kSpinHotSpot{384, 128, 65, 65};
constexpr Rect kBetHotSpot{270, 0, 65, 49};

// The LED counters: where each starts and how many digit positions it has.
struct Counter {
  int x;
  int y;
  int positions;
};
constexpr Counter kCreditsCounter{89, 52, 5};
constexpr Counter kWagerCounter{265, 52, 2};
constexpr Counter kBonusCounter{450, 211, 4};

// The spins caption is centred on x 400. Its erase patch runs from just right of the dome to the
// window's right edge, all plain background, so even a ten-digit count leaves nothing behind.
constexpr Rect kSpinsPatch{337, 2, 227, 20};

// The icons of the six symbols collected towards the bonus pool, 32 x 32 each: symbols 1 to 3 down
// the left column, 4 to 6 down the right.
constexpr int kCollectionIconSize = 32;
struct Point {
  int x;
  int y;
};
constexpr Point CollectionPlace(int symbol) { return {symbol <= 3 ? 464 : 504, 240 + 40 * ((symbol - 1) % 3)}; }
constexpr Rect kCollectionArea{464, 240, 504 + kCollectionIconSize - 464, 240 + 80 + kCollectionIconSize - 240};

// The banner strip across the cabinet, and the plain patch of cabinet grey that blanks it.
constexpr Rect kBannerStrip{32, 221, 300, 20};
constexpr int kBannerBlankX = 250;
constexpr int kBannerBlankY = 430;

}  // namespace brainspin::layout

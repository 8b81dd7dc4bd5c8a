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

// The banner strip across the cabinet, and the plain patch of cabinet grey that blanks it.
constexpr Rect kBannerStrip{32, 221, 300, 20};
constexpr int kBannerBlankX = 250;
constexpr int kBannerBlankY = 430;

}  // namespace brainspin::layout

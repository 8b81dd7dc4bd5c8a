// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

namespace brainspin {

// The pictures the game draws itself that never change while it runs. Drawing them all takes
// tens of milliseconds at start-up, so the build draws them once (brainspin-artgen stock) and the
// program carries them as a resource, read where they lie; a program without that resource (the
// tests, the tools) draws each one when asked.
enum class Stock : uint32_t {
  Cabinet,     // DrawCabinet
  Title,       // DrawTitlePicture
  Lever,       // DrawLever
  Lamp,        // DrawLamp(index)
  DigitStrip,  // the LED strip of Digit Colors choice `index`
  DigitDash,   // its minus/overflow cell
  SpinHint,    // DrawSpinHint, index the key of its words (SpinHintKey: 0 in English)
  BetHint,     // DrawBetHint, the same (BetHintKey)
  Icon,        // DrawProgramIcon(index), index the size in pixels
};

struct StockKey {
  Stock kind;
  int index = 0;
  friend bool operator==(const StockKey&, const StockKey&) = default;
};

// Every stock picture there is in English, in the order the build writes them (the build adds
// each language's hints after them).
std::vector<StockKey> AllStockPictures();

// The sizes of the icon the window carries.
constexpr int kWindowIconSizes[] = {16, 32, 48, 64, 128, 256};

// Draws the picture anew.
QImage DrawStockPicture(StockKey key);

// The picture from the program's resource when it carries it, else drawn.
QImage StockPicture(StockKey key);

}  // namespace brainspin

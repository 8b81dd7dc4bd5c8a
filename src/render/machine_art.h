// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include "state/model/machine_layout.h"

namespace brainspin {

// The built-in pictures of the machine, drawn in code. All RGB32 except the program icon, which
// keeps an alpha channel for the desktop.
constexpr QRgb kWindowBackground = layout::kWindowBackground;
constexpr QRgb kCabinetGrey = 0xFFA6A6A6;

constexpr int kCabinetWidth = 345;
constexpr int kCabinetHeight = 522;

// Regions of the cabinet the drawing relies on, with their exact colours.
constexpr QRect kDomeBox{270, 3, 63, 46};   // A6A6A6 half disc, flat side down
constexpr QRect kTopBand{30, 49, 306, 27};  // A6A6A6
constexpr QRect kReelWindows[3] = {{44, 83, 87, 132}, {139, 83, 87, 132}, {234, 83, 87, 132}};  // white
constexpr QRect kBannerBand{30, 222, 306, 20};                                                  // A6A6A6
constexpr QRect kPanel{37, 247, 291, 174};  // bevelled frame around a 808080 interior
constexpr int kPanelBevel = 3;
constexpr QRect kLowerPlain{22, 429, 317, 22};  // plain A6A6A6 (the banner's blanking patch)

// True when (x, y) lies inside the dome's half disc.
bool InDome(int x, int y);

QImage DrawCabinet();
QImage DrawLever();                // 101 x 226
QImage DrawLamp(int state);        // 32 x 41; 0 unlit, 1 and 2 lit with the band high or low
QImage DrawTitlePicture();         // 200 x 127
QImage DrawProgramIcon(int size);  // size x size, ARGB32

}  // namespace brainspin

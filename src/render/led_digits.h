// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <array>
#include <cstdint>

#include "platform/surface.h"
#include "state/model/settings.h"

namespace brainspin {

// The LED digit strip: one row of 16 x 21 cells on black, digits 0 to 9 from x 0, the blank cell
// (every segment unlit) at 160 and the decimal point at 176.
constexpr int kDigitCellWidth = 16;
constexpr int kDigitCellHeight = 21;
constexpr int kBlankCellX = 160;
constexpr int kPointCellX = 176;
constexpr int kPointWidth = 4;  // the point cell is 5 wide but copied 4 wide
constexpr int kDigitStripWidth = 181;
// Columns 14 and 15 of one cell and 0 and 1 of the next are always background: a 4-px black gap.
constexpr int kGapCellX = 14;

// One strip per Digit Colors choice (state/model/settings.h holds their colours).
constexpr int kDigitColorCount = static_cast<int>(kDigitColorChoices.size());

// The segments a..g as bits 0..6.
enum Segment : uint8_t { kSegA = 1, kSegB = 2, kSegC = 4, kSegD = 8, kSegE = 16, kSegF = 32, kSegG = 64 };

// The lit segments of digit d.
uint8_t DigitSegments(int digit);
// The segment a pixel of a 16 x 21 cell belongs to, or 0 for background.
uint8_t SegmentAt(int column, int row);
// True for the pixels of the decimal point inside its cell.
bool PointPixelAt(int column, int row);

// The whole strip in the given colours.
Surface BuildDigitStrip(QRgb bright, QRgb dark);
// A 16 x 21 cell with only the middle segment lit: the minus sign and the overflow pattern.
Surface BuildDashCell(QRgb bright, QRgb dark);

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/led_digits.h"

namespace brainspin {

namespace {

// Draws the LED digit strip and the separate dash cell from two tables: kShapes holds the pixels
// of the seven segments, kDigitSegments the segments that each digit lights. PaintCell walks over
// one cell, asks SegmentAt which segment owns a pixel, and picks the bright or dark colour from
// the cell's mask. Unlit segments are therefore still drawn, in the dark colour, and pixels
// outside the segments keep the black fill.
constexpr QRgb kBlack = 0xFF000000;

// Each segment as rows with an inclusive column range; the cell's outer two rows and columns are
// always background.
struct Run {
  int row;
  int first;
  int last;
};

struct SegmentShape {
  uint8_t segment;
  std::array<Run, 8> runs;
  // How many entries of runs are in use. The rest are zero-filled and would match the pixel at row
  // 0, column 0 if they were scanned.
  int count;
};

// No pixel belongs to two segments, so SegmentAt can stop at its first match and the order of the
// shapes does not matter.
constexpr std::array<SegmentShape, 7> kShapes = {{
    {kSegA, {{{2, 3, 12}, {3, 4, 11}, {4, 5, 10}}}, 3},
    {kSegF, {{{3, 2, 2}, {4, 2, 3}, {5, 2, 4}, {6, 2, 4}, {7, 2, 4}, {8, 2, 4}, {9, 2, 3}}}, 7},
    {kSegB, {{{3, 13, 13}, {4, 12, 13}, {5, 11, 13}, {6, 11, 13}, {7, 11, 13}, {8, 11, 13}, {9, 12, 13}}}, 7},
    {kSegG, {{{9, 5, 10}, {10, 4, 11}, {11, 5, 10}}}, 3},
    {kSegE, {{{11, 2, 3}, {12, 2, 4}, {13, 2, 4}, {14, 2, 4}, {15, 2, 4}, {16, 2, 3}, {17, 2, 2}}}, 7},
    {kSegC, {{{11, 12, 13}, {12, 11, 13}, {13, 11, 13}, {14, 11, 13}, {15, 11, 13}, {16, 12, 13}, {17, 13, 13}}}, 7},
    {kSegD, {{{16, 5, 10}, {17, 4, 11}, {18, 3, 12}}}, 3},
}};

constexpr std::array<uint8_t, 10> kDigitSegments = {
    kSegA | kSegB | kSegC | kSegD | kSegE | kSegF,          // 0
    kSegB | kSegC,                                          // 1
    kSegA | kSegB | kSegD | kSegE | kSegG,                  // 2
    kSegA | kSegB | kSegC | kSegD | kSegG,                  // 3
    kSegB | kSegC | kSegF | kSegG,                          // 4
    kSegA | kSegC | kSegD | kSegF | kSegG,                  // 5
    kSegA | kSegC | kSegD | kSegE | kSegF | kSegG,          // 6
    kSegA | kSegB | kSegC,                                  // 7
    kSegA | kSegB | kSegC | kSegD | kSegE | kSegF | kSegG,  // 8
    kSegA | kSegB | kSegC | kSegD | kSegF | kSegG,          // 9
};

// Column 5, row 9 lies in segment g (64). Digit 1 has the mask 2 | 4 = 6, so that pixel is dark;
// digit 8 has 127, so it is bright.
void PaintCell(Surface& strip, int cellX, uint8_t lit, QRgb bright, QRgb dark) {
  for (int row = 0; row < kDigitCellHeight; ++row) {
    for (int column = 0; column < kDigitCellWidth; ++column) {
      const uint8_t segment = SegmentAt(column, row);
      if (segment == 0) continue;
      strip.image().setPixel(cellX + column, row, (lit & segment) != 0 ? bright : dark);
    }
  }
}

}  // namespace

// The digit must be 0 to 9, as it indexes the table directly.
uint8_t DigitSegments(int digit) { return kDigitSegments[static_cast<size_t>(digit)]; }

uint8_t SegmentAt(int column, int row) {
  for (const SegmentShape& shape : kShapes) {
    for (int i = 0; i < shape.count; ++i) {
      const Run& run = shape.runs[static_cast<size_t>(i)];
      if (run.row == row && column >= run.first && column <= run.last) return shape.segment;
    }
  }
  return 0;
}

// A block 3 wide and 4 high with its corners left out. Its last row, 18, is also the last row of
// segment d, so the point stands level with the digits.
bool PointPixelAt(int column, int row) {
  if (row == 15 || row == 18) return column == 1;
  if (row == 16 || row == 17) return column >= 0 && column <= 2;
  return false;
}

Surface BuildDigitStrip(QRgb bright, QRgb dark) {
  Surface strip(kDigitStripWidth, kDigitCellHeight, kBlack);
  for (int digit = 0; digit < 10; ++digit)
    PaintCell(strip, digit * kDigitCellWidth, DigitSegments(digit), bright, dark);
  // An empty mask paints all seven segments dark, so a blank position still shows its unlit
  // segments.
  PaintCell(strip, kBlankCellX, 0, bright, dark);
  for (int row = 0; row < kDigitCellHeight; ++row) {
    for (int column = 0; column < kDigitStripWidth - kPointCellX; ++column) {
      if (PointPixelAt(column, row)) strip.image().setPixel(kPointCellX + column, row, bright);
    }
  }
  return strip;
}

Surface BuildDashCell(QRgb bright, QRgb dark) {
  Surface cell(kDigitCellWidth, kDigitCellHeight, kBlack);
  PaintCell(cell, 0, kSegG, bright, dark);
  return cell;
}

}  // namespace brainspin

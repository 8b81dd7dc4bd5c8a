// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// layout_places: where the machine's parts lie on its 564 x 527 screen, from the game's own layout
// tables, as shell assignments for the end-to-end scripts, so that a script reads the wager
// counter's pixels where the game draws them rather than where someone once measured them.
//
//   layout_places
//     prints lines such as "place_wager=265,52,32,21" (x, y, width and height, in the machine's
//     pixels) and "screen_width=564"; a script sources them (e2e_lib.sh's e2e_places).
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/round/question_panel.h"
#include "render/led_digits.h"
#include "render/pay_table.h"
#include "state/model/machine_layout.h"

namespace brainspin {
namespace {

struct Area {
  int x;
  int y;
  int width;
  int height;
};

void Print(const char* name, const Area& a) {
  std::printf("place_%s=%d,%d,%d,%d\n", name, a.x, a.y, a.width, a.height);
}

Area Counter(const layout::Counter& c) { return {c.x, c.y, c.positions * kDigitCellWidth, kDigitCellHeight}; }
Area Of(const layout::Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The values of the six pay-table rows of Slot and Trivia mode, all together.
Area PayValues() {
  int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
  for (int row = 1; row <= 6; ++row) {
    const PayRowPlace place = PayRowPlaceFor(GameMode::SlotAndTrivia, row);
    left = std::min(left, place.valueX);
    top = std::min(top, place.valueY);
    right = std::max(right, place.valueX + place.positions * kDigitCellWidth);
    bottom = std::max(bottom, place.valueY + kDigitCellHeight);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace
}  // namespace brainspin

int main() {
  using namespace brainspin;
  std::printf("screen_width=%d\nscreen_height=%d\n", layout::kScreenWidth, layout::kScreenHeight);
  for (int reel = 0; reel < 3; ++reel) {
    const std::string name = "reel_" + std::to_string(reel + 1);
    Print(name.c_str(), Of(layout::ReelWindow(reel)));
  }
  const layout::Rect first = layout::ReelWindow(0);
  const layout::Rect last = layout::ReelWindow(2);
  Print("reels", {first.x, first.y, last.x + last.width - first.x, first.height});
  Print("spin_hot_spot", Of(layout::kSpinHotSpot));
  Print("bet_hot_spot", Of(layout::kBetHotSpot));
  Print("credits", Counter(layout::kCreditsCounter));
  Print("wager", Counter(layout::kWagerCounter));
  Print("bonus", Counter(layout::kBonusCounter));
  Print("spins_caption", Of(layout::kSpinsPatch));
  Print("banner_strip", Of(layout::kBannerStrip));
  Print("pay_values", PayValues());
  const QRect panel = QuestionPanel::kArea;
  Print("question_panel", {panel.x(), panel.y(), panel.width(), panel.height()});
  return 0;
}

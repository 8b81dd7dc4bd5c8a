// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/round/banner_canvas.h"

#include <cmath>

#include "platform/game_font.h"
#include "platform/palette.h"

namespace brainspin {
namespace {

constexpr FontSpec kBannerFont{10, true, false};

QString FromBytes(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void SurfaceBannerCanvas::ResizePicture(int width) { picture_.Resize(width, kBannerHeight, kCabinetGrey); }

void SurfaceBannerCanvas::TileGrey(int x) { picture_.Blt(x, 0, kGreyTile, kBannerHeight, grey_, 0, 0); }

int SurfaceBannerCanvas::TextWidth(const std::string& text) {
  // Rounded up, so a text 40.2 pixels wide counts as 41. The namespace is spelled out because this
  // method's own name hides the free function.
  return static_cast<int>(std::ceil(brainspin::TextWidth(FromBytes(text), kBannerFont)));
}

void SurfaceBannerCanvas::DrawText(int x, int y, const std::string& text, int16_t color) {
  picture_.Text(x, y, FromBytes(text), kBannerFont, PaletteColor(color));
}

void SurfaceBannerCanvas::CopyToStrip(int stripX, int pictureX, int width) {
  screen_.Blt(stripX, kStripY, width, kBannerHeight, picture_, pictureX, 0);
}

void SurfaceBannerCanvas::BlankStrip(int x) {
  // The screen is both source and target: whatever the patch at kBlankPatchX, kBlankPatchY holds
  // at this moment lands on the strip, so nothing may be drawn over it.
  screen_.Blt(x, kStripY, kBlankTile, kBannerHeight, screen_, kBlankPatchX, kBlankPatchY);
}

void SurfaceBannerCanvas::PresentStrip() {
  // An empty std::function throws when called, so without one the strip is drawn but not shown
  // from here.
  if (present_) present_();
}

QtBannerTimer::QtBannerTimer(QTimer& timer) : timer_(timer) {
  timer_.stop();
  // Repeating: one Enable() keeps the ticks coming until Disable().
  timer_.setSingleShot(false);
  timer_.setInterval(kBannerFirstIntervalMs);
}

}  // namespace brainspin

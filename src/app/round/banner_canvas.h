// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QTimer>
#include <functional>

#include "platform/surface.h"
#include "trivia/banner_scroller.h"

namespace brainspin {

// The banner's pictures over surfaces: the hidden Banner picture, the Grey tile and the window's
// screen. `present` shows what was drawn on the screen.
class SurfaceBannerCanvas final : public BannerCanvas {
 public:
  SurfaceBannerCanvas(Surface& screen, Surface& picture, const Surface& grey, std::function<void()> present)
      : screen_(screen), picture_(picture), grey_(grey), present_(std::move(present)) {}

  void ResizePicture(int width) override;
  void TileGrey(int x) override;
  int TextWidth(const std::string& text) override;
  void DrawText(int x, int y, const std::string& text, int16_t color) override;
  void CopyToStrip(int stripX, int pictureX, int width) override;
  void BlankStrip(int x) override;
  void PresentStrip() override;

 private:
  Surface& screen_;
  Surface& picture_;
  const Surface& grey_;
  std::function<void()> present_;
};

// The plain grey of the cabinet, the colour of the Grey tile.
constexpr QRgb kCabinetGrey = 0xFFA6A6A6;

// Timer1 of the main window, seen by the scroller.
class QtBannerTimer final : public BannerTimer {
 public:
  // Gives the timer its starting state: stopped, 1500 ms.
  explicit QtBannerTimer(QTimer& timer);
  void Enable() override { timer_.start(); }
  void Disable() override { timer_.stop(); }
  void SetInterval(int ms) override { timer_.setInterval(ms); }

 private:
  QTimer& timer_;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/files/game_directory.h"
#include "state/model/game.h"
#include "state/model/machine_layout.h"
#include "state/words/words.h"

namespace brainspin {

// Where the banner scrolls: a 300 x 20 strip of the main window.
constexpr int kStripX = layout::kBannerStrip.x;
constexpr int kStripY = layout::kBannerStrip.y;
constexpr int kStripWidth = layout::kBannerStrip.width;
constexpr int kBannerHeight = layout::kBannerStrip.height;
// The plain patch of cabinet copied over the strip to blank it, and where the blanking runs.
constexpr int kBlankPatchX = layout::kBannerBlankX;
constexpr int kBlankPatchY = layout::kBannerBlankY;
constexpr int kBlankTile = 10;
constexpr int kBlankFirstX = 30;
constexpr int kBlankTiles = 31;  // x 30 to 339
constexpr int kGreyTile = 10;

constexpr int kBannerFirstIntervalMs = 1500;
constexpr int kBannerIntervalMs = 80;
constexpr int kBannerStepPx = 10;
constexpr int kBannerGapSpaces = 25;  // the blank stretch between the text's end and its next start
constexpr int16_t kBannerTextColor = 14;
constexpr int16_t kBannerShadowColor = 0;
// The widest picture whose columns a 16-bit position can address.
constexpr int kMostBannerWidth = 32767;
constexpr int kBannerTrailingSpaces = 20;

inline constexpr const char* kBannerTitle = TR_NOOP("Banner", "Banner Text");

// The pictures the banner draws on: the hidden Banner picture and the window's strip. Texts are
// UTF-8, drawn and measured bold at 10 points.
class BannerCanvas {
 public:
  virtual ~BannerCanvas() = default;
  // The Banner picture becomes `width` x 20 pixels; its old content is gone.
  virtual void ResizePicture(int width) = 0;
  // Copies the whole 10 x 20 Grey tile to the picture at (x, 0).
  virtual void TileGrey(int x) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  // Draws the glyphs of `text` with their cell's top-left at (x, y) in a palette colour.
  virtual void DrawText(int x, int y, const std::string& text, int16_t color) = 0;
  // Copies the picture's columns pictureX to pictureX + width - 1 to the window at (stripX, 221).
  virtual void CopyToStrip(int stripX, int pictureX, int width) = 0;
  // Copies the window's 10 x 20 patch at (250, 430) to (x, 221).
  virtual void BlankStrip(int x) = 0;
  // Shows the window's strip (x 30 to 339, y 221 to 240) as drawn.
  virtual void PresentStrip() = 0;
};

// Timer1 on the main window.
class BannerTimer {
 public:
  virtual ~BannerTimer() = default;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void SetInterval(int ms) = 0;
};

// The CustomBanner dialog, run modally.
class BannerDialogPort {
 public:
  virtual ~BannerDialogPort() = default;
  // Shows `text` (UTF-8, line breaks CR LF) for editing. The text when OK is pressed, nullopt when
  // the dialog was closed another way.
  virtual std::optional<std::string> RunBannerDialog(const std::string& text) = 0;
};

// The text the banner draws: line breaks (CR LF, CR or LF) become single spaces.
std::string BannerLine(const std::string& text);

// The scroller through the cabinet. It implements the spin cycle's BannerPort.
class BannerScroller final : public BannerPort {
 public:
  BannerScroller(Game& game, BannerCanvas& canvas, BannerTimer& timer, BannerDialogPort& dialog, GameDirectory dir)
      : game_(game), canvas_(canvas), timer_(timer), dialog_(dialog), dir_(std::move(dir)) {}

  // At start-up: the timer runs when "On" is checked; otherwise it only gets its working interval.
  void StartBanner();
  // One tick of Timer1: rebuild the picture when it is out of date, move 10 pixels, show the strip.
  void BannerTick();
  // Stops the timer and blanks the strip; the position and the picture are kept.
  void StopBanner() override;
  void EnableBannerTimer() override { timer_.Enable(); }
  // Options > Banner: entry 0 "On", entry 1 "Off". Other indexes change nothing.
  void SetBannerOnOff(int16_t index);
  // Options > Banner Text: edits the text and stores it in the set's banner file.
  void EditBannerText();

  int pictureWidth() const { return width_; }

 private:
  // Rebuilds the picture from bannerText. False when the text had to be shortened to fit.
  bool RenderBanner();

  Game& game_;
  BannerCanvas& canvas_;
  BannerTimer& timer_;
  BannerDialogPort& dialog_;
  GameDirectory dir_;
  int width_ = 0;
  int shownLength_ = 0;
};

}  // namespace brainspin

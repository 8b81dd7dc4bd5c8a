// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/banner_scroller.h"

#include <algorithm>
#include <vector>

#include "state/model/settings.h"
#include "state/rules/player_settings.h"
#include "state/words/words.h"
#include "trivia/banner_text.h"

namespace brainspin {

std::string BannerLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF makes the space
    line.push_back(c == '\r' || c == '\n' ? ' ' : c);
  }
  return line;
}

void BannerScroller::StartBanner() {
  if (game_.state.bannerOn) {
    timer_.Enable();
  } else {
    timer_.SetInterval(kBannerIntervalMs);
  }
}

bool BannerScroller::RenderBanner() {
  GameState& s = game_.state;
  std::string line = BannerShown(BannerLine(s.bannerText));
  // Where each character starts: a shortened text ends between two.
  std::vector<size_t> starts;
  for (size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(line.size());
  const int gap = canvas_.TextWidth(std::string(kBannerGapSpaces, ' '));
  int width = canvas_.TextWidth(line) + gap;
  const bool tooWide = width > kMostBannerWidth;
  size_t characters = starts.size() - 1;
  if (tooWide) {
    // The longest start of the text whose picture still fits.
    size_t fits = 0;
    size_t over = characters;
    while (over - fits > 1) {
      const size_t mid = fits + (over - fits) / 2;
      if (canvas_.TextWidth(line.substr(0, starts[mid])) + gap <= kMostBannerWidth) {
        fits = mid;
      } else {
        over = mid;
      }
    }
    line.resize(starts[fits]);
    characters = fits;
    width = canvas_.TextWidth(line) + gap;
  }
  width_ = std::clamp(width, 0, kMostBannerWidth);
  shownLength_ = static_cast<int>(characters);
  canvas_.ResizePicture(width_);
  s.bannerRendered = true;
  for (int x = 0; x <= width_; x += kGreyTile) canvas_.TileGrey(x);
  canvas_.DrawText(13, 3, line, kBannerShadowColor);
  canvas_.DrawText(12, 2, line, kBannerTextColor);
  return !tooWide;
}

void BannerScroller::BannerTick() {
  GameState& s = game_.state;
  bool fits = true;
  // A scroller that has never drawn its picture draws it now, whatever the flag says.
  if (!s.bannerRendered || width_ == 0) {
    fits = RenderBanner();
    timer_.SetInterval(kBannerIntervalMs);
  }
  const int w = width_;
  if (w > 0) {
    // The position may lie beyond a picture rebuilt narrower, or be negative in a damaged state:
    // bring it into 0 to w - 1 before any copy.
    int pos = s.bannerScrollX + kBannerStepPx;
    if (pos >= w || pos < 0) pos = ((pos % w) + w) % w;
    s.bannerScrollX = static_cast<int16_t>(pos);
    // One piece while the picture reaches past the strip's end, else two: its end, then its start.
    // A picture narrower than the strip repeats as often as it takes to fill it.
    int filled = 0;
    int from = pos;
    while (filled < kStripWidth) {
      const int n = std::min(w - from, kStripWidth - filled);
      canvas_.CopyToStrip(kStripX + filled, from, n);
      filled += n;
      from = 0;
    }
    canvas_.PresentStrip();
  }
  if (!fits) {
    game_.ports.messages->ShowMessage(
        Tr("Banner", kBannerTitle),
        Tr("Banner", "The banner text is too long to scroll in full. Only its first %n characters are shown.", nullptr,
           shownLength_));
  }
}

void BannerScroller::StopBanner() {
  timer_.Disable();
  for (int i = 0; i < kBlankTiles; ++i) canvas_.BlankStrip(kBlankFirstX + kBlankTile * i);
  canvas_.PresentStrip();
}

void BannerScroller::SetBannerOnOff(int16_t index) {
  if (!SetBannerChoice(game_.state, index)) return;
  if (game_.state.bannerOn) {
    timer_.Enable();
  } else {
    StopBanner();
  }
}

void BannerScroller::EditBannerText() {
  GameState& s = game_.state;
  const std::string shown = BannerShown(s.bannerText);
  const auto entered = dialog_.RunBannerDialog(shown);
  // Closing the dialog without OK changes nothing: going on with an older accepted text (or an
  // empty one) would overwrite the set's banner file with something the player did not ask for.
  if (!entered) return;
  // OK without an edit: the text and its file stay exactly as they are, bytes the way through the
  // text box would change (one the code page leaves undefined) included.
  if (*entered == shown) return;
  const std::string oldText = s.bannerText;
  const std::string oldDialogText = s.bannerDialogText;
  s.bannerDialogText = Trim(BannerStored(s, *entered)) + std::string(kBannerTrailingSpaces, ' ');
  s.bannerText = s.bannerDialogText;
  // With no set loaded there is no banner file: the text lasts until a set is chosen.
  if (!s.setStem.empty()) {
    std::string error = SetGoneProblem(s.setFilePath);
    if (error.empty()) error = BannerLinkProblem(s, dir_);
    if (error.empty()) error = dir_.WriteFile(BannerFileName(s), s.bannerText);
    if (!error.empty()) {
      s.bannerText = oldText;
      s.bannerDialogText = oldDialogText;
      game_.ports.messages->ShowMessage(Tr("Banner", kBannerTitle),
                                        Fill(Tr("Banner", "%1\nThe banner text was not changed."), {error}));
      return;
    }
  }
  s.bannerRendered = false;
}

}  // namespace brainspin

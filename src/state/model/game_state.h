// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/model/machine_layout.h"
#include "state/model/mode_tables.h"
#include "state/model/settings.h"

namespace brainspin {

// Where a reel strip stands in one frame of the spin: the window position it is drawn at and the
// offset into the strip picture at which its 132-pixel window starts.
struct ReelFrame {
  int16_t x = 0;
  int16_t y = 0;
  int16_t offset = 0;
  friend bool operator==(const ReelFrame&, const ReelFrame&) = default;
};

constexpr int kFrameCount = 131;
constexpr int kRestFrame = 130;
using ReelSchedule = std::array<std::array<ReelFrame, kReelCount>, kFrameCount>;

// The range of question numbers that belongs to one category of the loaded set.
struct CategoryRange {
  int16_t count = 0;
  int16_t first = 0;
};

// One game set of the New Game menu: the bank's title as read (UTF-8; a classic bank's 40-character
// field at full width), and its path.
struct GameSetEntry {
  std::string title;
  std::string path;

  bool operator==(const GameSetEntry&) const = default;
};

constexpr int kCategoryCount = 6;
constexpr int kRowSoundCount = 7;

// The one record of the running game. Money is single precision: every computation on it is done
// in double and rounded when stored, so comparisons see exactly the stored values.
struct GameState {
  // Money and spin.
  float credits = 0;
  float wager = 0;
  float lastWager = 0;
  float betAmount = kBetChoices[kStartBetItem].amount;
  std::string betLabel = kBetChoices[kStartBetItem].caption;
  int16_t betLabelColor = kBetChoices[kStartBetItem].labelColor;
  float maxWager = 0;
  float bonusPool = 0;
  std::array<int16_t, 7> collected{};  // flags 1 to 6; element 0 is unused
  int32_t spinCount = 0;
  bool spinReady = true;
  int16_t winMultiplier = 0;
  int16_t winRow = 0;
  bool autoSpin = false;

  // Settings, from the start choices of the settings tables. The menu's check marks always agree
  // with these.
  int16_t frameDelay = kSpeedChoices[kStartSpeedItem].frameDelay;
  bool soundOn = kSoundChoices[kStartSoundItem].on;
  int16_t captionColor = kDigitColorChoices[kStartDigitColor].captionColor;
  GameMode gameMode = kGameModeChoices[kStartGameModeItem].mode;
  Difficulty difficulty = kDifficultyChoices[kStartDifficultyItem].difficulty;
  bool bannerOn = kBannerChoices[kStartBannerItem].on;
  int16_t betItem = kStartBetItem;        // kBetChoices index
  int16_t digitColor = kStartDigitColor;  // kDigitColorChoices index
  int16_t speedItem = kStartSpeedItem;    // kSpeedChoices index
  int16_t volumeItem = kStartVolumeItem;  // kVolumeChoices index
  bool quickHelp = true;

  // Reels: the tables of the current mode and the animation schedule of the last spin.
  std::array<int16_t, kStopCount> reelStrip{};
  std::array<int16_t, kStopCount> categoryStrip{};
  std::array<int16_t, kPayRowCount> payTable{};
  std::array<int16_t, kReelCount> reelStops{};
  ReelSchedule reelFrames{};
  int16_t reelLeft = layout::kReelLeft;
  int16_t reelTop = layout::kReelTop;

  // The loaded game set, as its bank holds it: a classic bank's fields are its bytes (Windows-1252)
  // at full width, a Unicode bank's header and record are its lines (UTF-8).
  std::string setHeader;
  std::string setFilePath;
  std::string setStem;
  std::string setBitmapPath;
  std::string setBitmapPath2;
  std::array<CategoryRange, kCategoryCount> categoryIndex{};
  int32_t totalQuestions = 0;
  std::vector<int16_t> questionUsed = std::vector<int16_t>(1, 0);  // question numbers 0 to totalQuestions
  // A Unicode bank's records are as long as their texts: where each starts, and last where they
  // end. Empty for a classic bank, whose records lie at fixed places.
  std::vector<int64_t> questionOffsets;
  std::string currentQuestion;
  std::array<std::string, kRowSoundCount + 1> soundName{};  // rows 1 to 7; element 0 is unused
  std::vector<GameSetEntry> gameSetList;

  // The banner.
  std::string bannerText;
  std::string bannerDialogText;
  bool bannerRendered = false;
  int16_t bannerScrollX = 0;
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "state/model/mode_tables.h"
#include "state/words/words.h"

// The menu groups of choices, one table each. A choice's position in its table is its index in
// the menu (the item's number, `mnuSpeed(1)`), in a saved game and in the player's settings file;
// the menu builder, the handlers, the saved-game reader and writer, the settings file and start-up
// all read these tables, so a row changed here changes the game everywhere it shows. A menu
// caption's "&" marks its mnemonic letter, unique within its menu. The captions of words are
// messages of the context "Menus" (TR_NOOP), shown in the player's language; amounts of money keep
// their form.
namespace brainspin {

// Options > Bet Amount: what one Bet press stakes, the bet label on the dome and its colour.
struct BetChoice {
  const char* caption;  // the bet label, also kept in saved games
  const char* menuCaption;
  float amount;
  int16_t labelColor;
};
inline constexpr std::array<BetChoice, 3> kBetChoices{
    {{"$5", "$&5", 5, 9}, {"$2", "$&2", 2, 12}, {"$1", "$&1", 1, 14}}};
inline constexpr int16_t kStartBetItem = 2;

// Options > Digit Colors: the LED strip's lit and unlit segments (0xAARRGGBB) and the colour of
// the machine's captions that goes with it.
struct DigitColorChoice {
  const char* caption;
  uint32_t bright;
  uint32_t dark;
  int16_t captionColor;
};
inline constexpr std::array<DigitColorChoice, 7> kDigitColorChoices{{
    {TR_NOOP("Menus", "&Blue"), 0xFF0000FF, 0xFF000080, 12},
    {TR_NOOP("Menus", "&Cyan"), 0xFF00FFFF, 0xFF008080, 9},
    {TR_NOOP("Menus", "&Green"), 0xFF00FF00, 0xFF008000, 12},
    {TR_NOOP("Menus", "&Purple"), 0xFFFF00FF, 0xFF800080, 15},
    {TR_NOOP("Menus", "&Red"), 0xFFFF0000, 0xFF800000, 10},
    {TR_NOOP("Menus", "&White"), 0xFFFFFFFF, 0xFF808080, 9},
    {TR_NOOP("Menus", "&Yellow"), 0xFFFFFF00, 0xFF808000, 12},
}};
inline constexpr int16_t kStartDigitColor = 2;

// Options > Spin Speed: the least time between two animation steps.
struct SpeedChoice {
  const char* caption;
  int16_t frameDelay;  // milliseconds
};
inline constexpr std::array<SpeedChoice, 4> kSpeedChoices{{{TR_NOOP("Menus", "&Very Fast"), 10},
                                                           {TR_NOOP("Menus", "&Fast"), 25},
                                                           {TR_NOOP("Menus", "&Medium"), 40},
                                                           {TR_NOOP("Menus", "&Slow"), 60}}};
inline constexpr int16_t kStartSpeedItem = 1;

// Options > Banner and Options > Sound.
struct OnOffChoice {
  const char* caption;
  bool on;
};
inline constexpr std::array<OnOffChoice, 2> kBannerChoices{
    {{TR_NOOP("Menus", "O&n"), true}, {TR_NOOP("Menus", "O&ff"), false}}};
inline constexpr int16_t kStartBannerItem = 0;
inline constexpr std::array<OnOffChoice, 2> kSoundChoices{
    {{TR_NOOP("Menus", "O&n"), true}, {TR_NOOP("Menus", "O&ff"), false}}};
inline constexpr int16_t kStartSoundItem = 0;

// Options > Game Mode and its Difficulty Level.
struct GameModeChoice {
  const char* caption;
  GameMode mode;
};
inline constexpr std::array<GameModeChoice, 2> kGameModeChoices{
    {{TR_NOOP("Menus", "Slot &Only"), GameMode::SlotOnly},
     {TR_NOOP("Menus", "Slot and &Trivia"), GameMode::SlotAndTrivia}}};
inline constexpr int16_t kStartGameModeItem = 1;

struct DifficultyChoice {
  const char* caption;
  Difficulty difficulty;
};
inline constexpr std::array<DifficultyChoice, 2> kDifficultyChoices{
    {{TR_NOOP("Menus", "&Hard"), Difficulty::Hard}, {TR_NOOP("Menus", "&Easy"), Difficulty::Easy}}};
inline constexpr int16_t kStartDifficultyItem = 1;

// Options > Volume: how loud every sound plays, in steps of 6 dB. Sound > Off stays the mute.
struct VolumeChoice {
  const char* caption;
  float gain;  // of the samples' amplitude
};
inline constexpr std::array<VolumeChoice, 5> kVolumeChoices{{{TR_NOOP("Menus", "&Full"), 1.0f},
                                                             {TR_NOOP("Menus", "&High"), 0.5f},
                                                             {TR_NOOP("Menus", "&Medium"), 0.25f},
                                                             {TR_NOOP("Menus", "&Low"), 0.125f},
                                                             {TR_NOOP("Menus", "&Quiet"), 0.0625f}}};
inline constexpr int16_t kStartVolumeItem = 0;

// Bank > Borrow. Five amounts written with three digits cannot each have a digit of their own:
// the last takes the dollar sign.
struct BorrowChoice {
  const char* caption;
  int amount;
};
inline constexpr std::array<BorrowChoice, 5> kBorrowChoices{
    {{"$&1000", 1000}, {"$&500", 500}, {"$&250", 250}, {"$10&0", 100}, {"&$50", 50}}};

// True when `index` names a choice of `table`.
template <typename Choice, size_t N>
constexpr bool IsChoice(const std::array<Choice, N>& /*table*/, int index) {
  return index >= 0 && static_cast<size_t>(index) < N;
}

// The index of the choice whose value `field` of the table equals `value` (the first, when several
// do); -1 when none does.
template <typename Choice, size_t N, typename Value>
constexpr int16_t ChoiceIndex(const std::array<Choice, N>& table, Value Choice::*field, Value value) {
  for (size_t i = 0; i < N; ++i) {
    if (table[i].*field == value) return static_cast<int16_t>(i);
  }
  return -1;
}

}  // namespace brainspin

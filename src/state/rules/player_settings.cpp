// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rules/player_settings.h"

#include "state/model/settings.h"

namespace brainspin {
namespace {

// Turns the index of an option into the GameState fields that follow from it. Pick does the range
// check for most setters and gives nullptr for a bad index, so they return before touching the
// state. The table at the end pairs each setter with a getter that yields the index again, which
// lets a choice be kept as a key and a number.
template <typename Choice, size_t N>
const Choice* Pick(const std::array<Choice, N>& table, int index) {
  return IsChoice(table, index) ? &table[static_cast<size_t>(index)] : nullptr;
}

template <typename Choice, size_t N>
constexpr int Count(const std::array<Choice, N>& /*table*/) {
  return static_cast<int>(N);
}

}  // namespace

bool SetBetChoice(GameState& state, int index) {
  const BetChoice* choice = Pick(kBetChoices, index);
  if (choice == nullptr) return false;
  // The index is kept beside the values derived from it, because the remembered choices read it
  // back from here.
  state.betItem = static_cast<int16_t>(index);
  state.betAmount = choice->amount;
  state.betLabel = choice->caption;
  state.betLabelColor = choice->labelColor;
  return true;
}

bool SetDigitColorChoice(GameState& state, int index) {
  const DigitColorChoice* choice = Pick(kDigitColorChoices, index);
  if (choice == nullptr) return false;
  state.digitColor = static_cast<int16_t>(index);
  state.captionColor = choice->captionColor;
  return true;
}

bool SetBannerChoice(GameState& state, int index) {
  const OnOffChoice* choice = Pick(kBannerChoices, index);
  if (choice == nullptr) return false;
  state.bannerOn = choice->on;
  return true;
}

bool SetSpeedChoice(GameState& state, int index) {
  const SpeedChoice* choice = Pick(kSpeedChoices, index);
  if (choice == nullptr) return false;
  state.speedItem = static_cast<int16_t>(index);
  state.frameDelay = choice->frameDelay;
  return true;
}

bool SetGameModeChoice(GameState& state, int index) {
  const GameModeChoice* choice = Pick(kGameModeChoices, index);
  if (choice == nullptr) return false;
  // Only the mode field changes here; the reel strip and pay table are the work of
  // InstallModeTables.
  state.gameMode = choice->mode;
  return true;
}

bool SetDifficultyChoice(GameState& state, int index) {
  const DifficultyChoice* choice = Pick(kDifficultyChoices, index);
  if (choice == nullptr) return false;
  state.difficulty = choice->difficulty;
  return true;
}

bool SetSoundChoice(GameState& state, int index) {
  const OnOffChoice* choice = Pick(kSoundChoices, index);
  if (choice == nullptr) return false;
  state.soundOn = choice->on;
  return true;
}

bool SetVolumeChoice(GameState& state, int index) {
  if (!IsChoice(kVolumeChoices, index)) return false;
  // Only the index is stored. VolumeGain looks the gain up on each call, so no second field has to
  // be kept in step.
  state.volumeItem = static_cast<int16_t>(index);
  return true;
}

float VolumeGain(const GameState& state) {
  const VolumeChoice* choice = Pick(kVolumeChoices, state.volumeItem);
  // An index outside the table gives a gain of 1.0 rather than silence.
  return choice != nullptr ? choice->gain : 1.0f;
}

// Options whose state holds an index return it directly; those that hold a value, such as the mode
// or an on/off flag, search their table for it with ChoiceIndex. The lambdas capture nothing and
// return int16_t, as conversion to the plain function pointer in RememberedChoice requires. A new
// row needs the array size raised here and in the header; a size raised without a row would leave
// null pointers at the end.
const std::array<RememberedChoice, 8> kRememberedChoices{{
    {"betAmount", Count(kBetChoices), [](const GameState& s) { return s.betItem; }, SetBetChoice},
    {"digitColor", Count(kDigitColorChoices), [](const GameState& s) { return s.digitColor; }, SetDigitColorChoice},
    {"banner", Count(kBannerChoices),
     [](const GameState& s) { return ChoiceIndex(kBannerChoices, &OnOffChoice::on, s.bannerOn); }, SetBannerChoice},
    {"spinSpeed", Count(kSpeedChoices), [](const GameState& s) { return s.speedItem; }, SetSpeedChoice},
    {"gameMode", Count(kGameModeChoices),
     [](const GameState& s) { return ChoiceIndex(kGameModeChoices, &GameModeChoice::mode, s.gameMode); },
     SetGameModeChoice},
    {"difficulty", Count(kDifficultyChoices),
     [](const GameState& s) { return ChoiceIndex(kDifficultyChoices, &DifficultyChoice::difficulty, s.difficulty); },
     SetDifficultyChoice},
    {"sound", Count(kSoundChoices),
     [](const GameState& s) { return ChoiceIndex(kSoundChoices, &OnOffChoice::on, s.soundOn); }, SetSoundChoice},
    {"volume", Count(kVolumeChoices), [](const GameState& s) { return s.volumeItem; }, SetVolumeChoice},
}};

}  // namespace brainspin

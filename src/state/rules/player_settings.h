// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "state/model/game_state.h"

// The Options a player chooses, each the index of a choice in its settings table: the fields of
// GameState each choice sets, in one place for the menu handlers, saved games and the settings
// file; and the list of the choices the settings file remembers.
namespace brainspin {

// Each sets the fields that follow from one choice and returns true; an index that names no
// choice of the table changes nothing and returns false.
bool SetBetChoice(GameState& state, int index);         // kBetChoices: amount, label, its colour
bool SetDigitColorChoice(GameState& state, int index);  // kDigitColorChoices: and the caption colour
bool SetBannerChoice(GameState& state, int index);      // kBannerChoices
bool SetSpeedChoice(GameState& state, int index);       // kSpeedChoices: and frameDelay
bool SetGameModeChoice(GameState& state, int index);    // kGameModeChoices
bool SetDifficultyChoice(GameState& state, int index);  // kDifficultyChoices
bool SetSoundChoice(GameState& state, int index);       // kSoundChoices
bool SetVolumeChoice(GameState& state, int index);      // kVolumeChoices

// The gain of the Volume choice in use.
float VolumeGain(const GameState& state);

// One choice the settings file keeps: its key there, how many choices its table has, the index
// the state holds now and the setter above.
struct RememberedChoice {
  const char* key;
  int count;
  int16_t (*get)(const GameState&);
  bool (*set)(GameState&, int);
};
extern const std::array<RememberedChoice, 8> kRememberedChoices;

}  // namespace brainspin

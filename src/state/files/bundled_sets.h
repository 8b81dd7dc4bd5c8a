// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The game sets that come with the game, the one table the art generator, the synthesiser and the
// tests read: each set's source is data/sets/STEM (its title is the source's own), its symbols are
// drawn by the game (render/symbol_art.h), a set may have one row sound of its own, and every
// category of its questions has at least the survey floor.
namespace brainspin {

// The symbol pictures the game draws itself: its default fruit-machine set for a game set without
// sheets, and the icons of each bundled set.
enum class SymbolSet { Default, General, Explore, Wonders };

struct BundledSet {
  SymbolSet symbols;
  const char* stem;  // seven letters: the set's folder and the stem of its files
  char ownRowSound;  // the row letter of its own sound ('C': EXPLOREC.WAV for row 3), or 0
  int surveyFloor;   // the fewest questions any of its categories may have
};

inline constexpr std::array<BundledSet, 3> kBundledSets{{
    {SymbolSet::General, "GENERAL", 0, 100},
    {SymbolSet::Explore, "EXPLORE", 'C', 100},
    {SymbolSet::Wonders, "WONDERS", 'D', 60},
}};

// The give-aways of the bundled sets' questions that a reader has judged fair, with the reasons, in
// data/ beside the sets (brainspin-qbk survey --allow).
inline constexpr const char* kBundledSurveyAllowances = "survey-allowances.txt";

// The stem the default symbols' sheets are written under by the art generator.
inline constexpr const char* kDefaultSymbolsStem = "DEFAULT";

}  // namespace brainspin

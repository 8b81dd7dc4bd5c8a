// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "state/files/game_directory.h"
#include "state/files/set_file_names.h"
#include "state/model/game.h"
#include "state/words/words.h"

// Game sets: the question banks of the game directory, of either kind ("*.QBK", "*.QBU":
// state/files/bank_files.h), and the companion files that share a bank's stem (symbol sheets,
// per-set sounds, the saved games and the banner text).
namespace brainspin {

inline constexpr const char* kNoGameSetCaption = "<empty>";
inline constexpr const char* kWindowCaptionPrefix = "Brainspin: ";
inline constexpr const char* kGameSetNotLoadedTitle = TR_NOOP("GameSets", "Game Set Not Loaded");
inline constexpr const char* kSoundNotUsableTitle = TR_NOOP("GameSets", "Sound Not Usable");
inline constexpr size_t kStemLength = 7;

// The stem of a bank path: the last seven characters of its file name before the extension, or the
// whole name before the extension when it is shorter (the directory never lends characters).
std::string GameSetStem(const std::string& path);

// FindGameSets: reads the title of every bank of the directory into gameSetList (the title as read,
// a classic bank's 40-character field at full width, and the full path; sorted by the caption
// shown, as people read a list, and by path for equal captions) and returns the captions of the
// New Game submenu in that order: each title trimmed, or the file name when the title is blank.
// No bank gives the single caption "<empty>". Titles and captions are UTF-8.
std::vector<std::string> FindGameSets(GameState& state, const GameDirectory& dir);

// The caption a set shows under New Game: its title, or its file name when the title is blank.
std::string EntryCaption(const GameSetEntry& entry);

// The New Game captions of the sets in gameSetList, as FindGameSets returns them.
std::vector<std::string> GameSetCaptions(const GameState& state);

// ChooseGameSet: the player chose New Game entry `index`. Loads the first set of gameSetList whose
// caption equals that entry's (so of two equal titles the path that sorts first) and starts a new
// game with 500 credits. A damaged bank is reported through the message port and the current game
// goes on unchanged. Returns the window caption: "Brainspin: " and the chosen entry's caption, or
// the caption of the set still in play when the chosen bank could not be loaded.
std::string ChooseGameSet(Game& game, const GameDirectory& dir, int index);

// At start-up: chooses the New Game entries in their order until a set loads, so a damaged bank
// listed first is reported once and play starts on the first sound one. Returns the window
// caption, as ChooseGameSet does ("Brainspin: <empty>" when no set loads).
std::string ChooseFirstLoadableGameSet(Game& game, const GameDirectory& dir);

// LoadGameSet: loads the bank at setFilePath (either kind): header, stem, banner text, category index, symbol
// sheet paths, the reels of the current mode, the row sounds, a fresh questionUsed, and a new
// game's wager limit, bonus pool and collection. False, with a message and nothing changed, when
// the bank is damaged.
bool LoadGameSet(Game& game, const GameDirectory& dir);

// The main window's caption for a set's caption: "Brainspin: " and the set's caption.
std::string WindowCaption(const std::string& setCaption);

// The caption of the set in play ("<empty>" when none is loaded).
std::string CurrentGameSetCaption(const GameState& state);

}  // namespace brainspin

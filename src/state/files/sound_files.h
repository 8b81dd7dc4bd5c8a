// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

// The names of the game's sound files, the one list the player, the game-set loader and the
// synthesiser that makes them all read. Names are as the game directory holds them (the game
// finds them whatever their case).
namespace brainspin::sound_files {

// Played from memory, prepared at start.
inline constexpr const char* kReelStop = "brnspin6.wav";
inline constexpr const char* kLamp = "brnspin8.wav";
inline constexpr const char* kReelTick = "brnspin9.wav";
// Played from its file at each bet.
inline constexpr const char* kCoin = "brnspin7.wav";

// One of six losing sounds plays after a spin that wins nothing: "BRNSPIN0.WAV" to "BRNSPIN5.WAV".
inline constexpr int kLosingCount = 6;
inline std::string Losing(int index) { return "BRNSPIN" + std::to_string(index) + ".WAV"; }

// The row sounds go by name without extension (a game set may bring its own, "STEMA" to "STEMF"):
// the game's are "BRNSPINA" to "BRNSPINF" for pay-table rows 1 to 6, and "BRNSPING" for a right
// answer.
inline constexpr const char* kGamePrefix = "BRNSPIN";
inline constexpr std::array<char, 6> kRowLetters = {'A', 'B', 'C', 'D', 'E', 'F'};
inline constexpr char kRightAnswerLetter = 'G';
inline constexpr const char* kExtension = ".WAV";
inline std::string RowSound(const std::string& prefix, char letter) { return prefix + letter; }

}  // namespace brainspin::sound_files

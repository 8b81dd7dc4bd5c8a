// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "state/model/game.h"
#include "state/rules/machine_rules.h"  // SetIdle
#include "state/words/words.h"

namespace brainspin {

// The refusals of a stake, exactly as the player reads them in English (messages of "Wager").
inline constexpr const char* kWagerNotAllowed = TR_NOOP("Wager", "Wager Not Allowed");
inline constexpr const char* kNotEnoughCredits = TR_NOOP("Wager", "You cannot wager more credits than you have!");
inline constexpr const char* kMaximumWager = TR_NOOP("Wager", "The maximum wager per spin is $50.");
inline constexpr const char* kNoWagerPlaced = TR_NOOP("Wager", "No Wager Placed");
inline constexpr const char* kPlaceABet = TR_NOOP("Wager", "Place a bet before spinning!");
inline constexpr const char* kInvalidWager = TR_NOOP("Wager", "Invalid Wager");
inline constexpr const char* kLastWagerTooHigh =
    TR_NOOP("Wager",
            "Your last wager is more than your available credits!  You need to borrow more credits or "
            "place a new wager.");

// The Bet control: one bet amount into the wager; a wager that reaches the maximum spins at once.
void PlaceBet(Game& game);

// The Spin control: from the stake to the settled balance. With Auto Play on, losing spins are
// followed by the next one in this same call, until a spin wins or a stake is refused.
void Spin(Game& game);

// Reseeds the random source, counts the spin and fills the animation schedule.
void PrepareSpin(Game& game);

// Reads the pay line, finds the row and settles the spin; a win in Slot and Trivia mode is held
// for the question instead.
void EvaluateSpin(Game& game);

// Pays a win that needs no question: collects its symbol, unlocks, credits the win and the bonus.
void SettleWin(Game& game);

// Auto Play > Auto Spin.
void ToggleAutoSpin(Game& game);

}  // namespace brainspin

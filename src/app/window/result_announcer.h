// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "app/dialogs/shown_numbers.h"
#include "state/model/announce_port.h"
#include "state/model/game_state.h"

namespace brainspin {

// How the screen reader names what the machine shows: the symbols, the reels, the collection and
// amounts. A symbol of a loaded set is named after its category ("History"), the wild "Wild"; with
// no set the symbols are numbered.
QString SymbolName(const GameState& state, int16_t symbol);
// The three symbols on the pay line, "History, Wild, History".
QString PayLineWords(const GameState& state);
// The symbols collected towards the bonus pool, "Collected: History, Sport; 4 to go".
QString CollectionWords(const GameState& state);
// The balance as the Credits readout gives it, "Credits 1,250.00".
QString CreditsWords(const GameState& state);
// A readout as a player reads it off the screen, its name and its value: "Credits: 500.00".
QString ReadoutWords(const QString& name, const QString& value);
// What the figures key says: "Credits 499.00, wager 1.00, bonus pool 100.00, spins 3. Collected:
// History; 5 to go".
QString FiguresWords(const GameState& state);

// The words a screen reader says of each result, handed to `say` as the rules report them, and of
// the figures when the player asks for them.
class ResultAnnouncer final : public AnnouncePort {
 public:
  ResultAnnouncer(const GameState& state, std::function<void(const QString&)> say)
      : state_(state), say_(std::move(say)) {}

  // True while the reels turn: what they show then is not yet a result.
  bool rolling() const { return rolling_; }

  void ReelsRolling(bool rolling) override { rolling_ = rolling; }
  void SpinJudged(SpinVerdict verdict, double amount) override;
  void BonusPaid(double amount) override;
  void AnswerJudged(bool right, double amount) override;
  void Borrowed(double amount) override;
  void GameLoaded() override;
  void SayFigures() { say_(FiguresWords(state_)); }

 private:
  const GameState& state_;
  std::function<void(const QString&)> say_;
  bool rolling_ = false;
};

}  // namespace brainspin

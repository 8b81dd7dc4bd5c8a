// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brainspin {

// How a judged spin ends: nothing won, the win paid at once, or the win held for a question.
enum class SpinVerdict { NoWin, Paid, Question };

// Told by the rules of each result as it becomes known, so that a screen reader can say it: the
// reels rolling and coming to rest, the verdict on a spin, a bonus pool paid, an answer judged, a
// borrowing and a saved game loaded. Amounts are in credits; the balance is the state's when the
// call is made. Each call does nothing unless a port says otherwise.
class AnnouncePort {
 public:
  virtual ~AnnouncePort() = default;
  // True as the reels start to turn, false once the last one rests.
  virtual void ReelsRolling(bool /*rolling*/) {}
  // `amount` is the win paid or held (0 for no win). A paid win is told once the credits hold it.
  virtual void SpinJudged(SpinVerdict /*verdict*/, double /*amount*/) {}
  // Told once the credits hold the pool.
  virtual void BonusPaid(double /*amount*/) {}
  // Told once the win is paid or forfeited.
  virtual void AnswerJudged(bool /*right*/, double /*amount*/) {}
  // Told once the credits hold the loan.
  virtual void Borrowed(double /*amount*/) {}
  // Told once the saved game is in place: its balance and the rest of its figures.
  virtual void GameLoaded() {}
};

// The announcements of a game built without a screen reader's voice: nothing is said.
AnnouncePort* NoAnnouncements();

}  // namespace brainspin

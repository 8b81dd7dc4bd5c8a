// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spin_cycle.h"

#include <limits>

#include "engine/pay_line.h"
#include "engine/reel_schedule.h"
#include "state/model/announce_port.h"
#include "state/model/history_port.h"
#include "state/rules/money.h"
#include "state/rules/money_rules.h"

namespace brainspin {
namespace {

constexpr float kNoWager = 0;

void Refuse(Game& game, const char* title, const char* text) {
  game.ports.messages->ShowMessage(Tr("Wager", title), Tr("Wager", text));
}

// Step 1 of a spin: with nothing staked by Bet presses, the previous wager is staked again.
bool StakeForSpin(Game& game) {
  GameState& s = game.state;
  if (s.wager > 0) return true;
  if (s.lastWager <= 0) {
    Refuse(game, kNoWagerPlaced, kPlaceABet);
    return false;
  }
  if (s.lastWager > s.credits) {
    Refuse(game, kInvalidWager, kLastWagerTooHigh);
    return false;
  }
  s.wager = 0;
  Stake(s, s.lastWager);
  game.ports.display->DrawCounters();
  return true;
}

// One spin from the lock to the settlement (or to the open question). False when the window closed.
bool RunOneSpin(Game& game) {
  GameState& s = game.state;
  SetIdle(game, kMachineBusy);
  s.lastWager = s.wager;
  game.ports.banner->StopBanner();
  PrepareSpin(game);
  game.ports.history->SpinStarted();
  game.ports.display->RefreshSpinsCaption();
  game.ports.announce->ReelsRolling(true);
  game.ports.animation->AnimateSpin();
  if (game.Closing()) return false;
  game.ports.announce->ReelsRolling(false);
  // The pay values without a stake until the result is known.
  const ModeTables& tables = TablesFor(s.gameMode);
  game.ports.display->DrawPayValues(tables.firstShownRow, tables.lastShownRow, kNoWager);
  EvaluateSpin(game);
  return !game.Closing();
}

}  // namespace

void PlaceBet(Game& game) {
  GameState& s = game.state;
  if (!s.spinReady) return;
  if (s.credits < s.betAmount) {
    Refuse(game, kWagerNotAllowed, kNotEnoughCredits);
    return;
  }
  // With a maximum of 50, a wager of 48 and a bet of 5 is refused and stays 48, while 45 and 5
  // makes 50 and spins at once below.
  if (StoreMoney(static_cast<double>(s.wager) + static_cast<double>(s.betAmount)) > s.maxWager) {
    Refuse(game, kWagerNotAllowed, kMaximumWager);
    return;
  }
  game.ports.sounds->PlayCoinSound();
  Stake(s, s.betAmount);
  game.ports.display->DrawCounters();
  if (s.wager == s.maxWager) Spin(game);
}

void Spin(Game& game) {
  GameState& s = game.state;
  // A loop rather than a recursion: an Auto Play chain of any length keeps one frame on the stack.
  for (;;) {
    if (!s.spinReady) return;
    if (!StakeForSpin(game)) return;
    if (!RunOneSpin(game)) return;
    if (s.spinCount == 3) {
      s.quickHelp = false;
      game.ports.menus->ShowQuickHelp(false);
    }
    // A loss leaves wager at 0, so the next pass stakes lastWager again and stops once that
    // exceeds the credits.
    if (s.autoSpin && s.winMultiplier == 0) continue;
    if (s.bannerOn) game.ports.banner->EnableBannerTimer();
    return;
  }
}

void PrepareSpin(Game& game) {
  GameState& s = game.state;
  game.ports.random->Reseed();
  // The count stays at its maximum, since one more increment would overflow a signed integer.
  if (s.spinCount < std::numeric_limits<int32_t>::max()) ++s.spinCount;
  // The rest stops are fixed here, before the animation starts; the playback only shows a result
  // already drawn.
  FillReelSchedule(s, *game.ports.random);
}

void EvaluateSpin(Game& game) {
  GameState& s = game.state;
  s.winMultiplier = 0;
  if (const auto row = FindPayRow(ReadPayLine(s), s.gameMode)) {
    s.winRow = *row;
    s.winMultiplier = s.payTable[static_cast<size_t>(*row)];
  }
  if (s.winMultiplier == 0) {
    game.ports.announce->SpinJudged(SpinVerdict::NoWin, 0);
    game.ports.sounds->PlayLosingSound();
    SetIdle(game, kMachineIdle);
    s.wager = 0;
    game.ports.history->SpinSettled();
    return;
  }
  game.ports.display->DrawPayValues(s.winRow, s.winRow, s.wager);
  if (s.winRow == 0) {
    game.ports.round->FlashLamp();
  } else {
    game.ports.sounds->PlayRowSound(s.winRow);
    if (game.Closing()) return;
    if (s.gameMode == GameMode::SlotAndTrivia && game.ports.round->AskQuestion(static_cast<int16_t>(s.winRow - 1))) {
      return;
    }
  }
  SettleWin(game);
}

void SettleWin(Game& game) {
  GameState& s = game.state;
  if (s.winRow >= 1 && s.winRow <= 6) {
    s.collected[static_cast<size_t>(s.winRow)] = 1;
    game.ports.display->RepaintMachine();
  }
  const double won = WinAmount(s);
  PayWin(s);
  // The paid balance is on the counters as it is told.
  game.ports.display->DrawCounters();
  game.ports.announce->SpinJudged(SpinVerdict::Paid, won);
  if (AllCollected(s)) {
    game.ports.round->FlashLamp();
    PayCollectedBonus(game);
    game.ports.display->DrawCounters();
  }
  // Idle only once the bonus is paid: the lamp flash answers the screen reader meanwhile, and no
  // spin, bet or menu command may start inside it.
  SetIdle(game, kMachineIdle);
  game.ports.history->SpinSettled();
}

void ToggleAutoSpin(Game& game) { game.state.autoSpin = !game.state.autoSpin; }

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recorder.h"

#include <algorithm>
#include <cstdio>

#include "state/rules/machine_rules.h"
#include "state/rules/money_rules.h"

namespace brainspin::testing {

// Turns the game's port calls into lines of one log, and replaces chance and time with values a
// test controls. TestGame wires a recorder, a scripted random source and one fake clock into a
// game, then sets up mode and money. Hooks run inside the calls, so a test can change state
// mid-spin. The ports hold plain pointers, so the recorder must outlive their use.
void Recorder::Attach(Game& game) {
  Ports& p = game.ports;
  p.messages = this;
  p.sounds = this;
  p.display = this;
  p.animation = this;
  p.round = this;
  p.menus = this;
  p.banner = this;
  p.reels = this;
}

std::vector<std::string> Recorder::Only(const std::string& prefix) const {
  std::vector<std::string> out;
  std::copy_if(log.begin(), log.end(), std::back_inserter(out),
               [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  return out;
}

void Recorder::ShowMessage(const std::string& title, const std::string& text) {
  log.push_back("message " + title);
  messages.push_back(title + "|" + text);
}

void Recorder::DrawPayValues(int16_t firstRow, int16_t lastRow, float wager) {
  char line[64];
  // %g drops trailing zeros: a wager of 2.50 is logged as "2.5".
  std::snprintf(line, sizeof line, "payvalues %d-%d %g", firstRow, lastRow, static_cast<double>(wager));
  log.emplace_back(line);
}

void Recorder::AnimateSpin() {
  log.push_back("animate");
  if (onAnimate) onAnimate();
}

bool Recorder::AskQuestion(int16_t category) {
  log.push_back("ask " + std::to_string(category));
  if (onAsk) onAsk(category);
  return questionAvailable;
}

double ScriptedRandom::Next() {
  // Holds the index at the last value: a script of two gives entries 0, 1, 1, 1. The script needs
  // at least one value.
  const size_t i = std::min(static_cast<size_t>(draws), values_.size() - 1);
  ++draws;
  return values_[i];
}

void FakeClock::RunEventsOnce(int64_t deadlineMs) {
  ++eventRuns;
  if (onWait) onWait();
  // A deadline already past never turns the clock back, and a hook that sets `closing` stops it
  // moving in this same wait.
  if (!closing) now = std::max(now, deadlineMs);
}

void FakeClock::SleepUntil(int64_t deadlineMs) {
  ++sleeps;
  if (onWait) onWait();
  if (!closing) now = std::max(now, deadlineMs);
}

TestGame::TestGame(GameMode mode) {
  recorder.Attach(game);
  game.ports.random = &random;
  game.ports.clock = &clock;
  game.ports.pump = &clock;
  UseMode(mode);
  ResetMoneyForNewGame(s);
  StartNewGameCredits(s);
}

void TestGame::UseMode(GameMode mode) {
  s.gameMode = mode;
  InstallModeTables(s, mode);
}

void TestGame::RestOn(int16_t a, int16_t b, int16_t c) {
  // Stays set for later spins until replaced.
  recorder.onAnimate = [this, a, b, c] { s.reelStops = {a, b, c}; };
}

}  // namespace brainspin::testing

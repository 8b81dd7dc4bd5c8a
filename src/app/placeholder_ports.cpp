/*
 * Supplies the reel tables for the current mode and window hooks that can start a new game.
 */
#include "app/placeholder_ports.h"

#include "app/main_window.h"
#include "state/money_rules.h"

namespace brainspin {

void PlaceholderReels::LoadReels() {
  const ModeTables& tables = TablesFor(state_.gameMode);
  state_.reelStrip = tables.reelStrip;
  state_.categoryStrip = tables.categoryStrip;
  state_.payTable = tables.payTable;
}

WindowHooks PlaceholderHooks(Game& game) {
  WindowHooks hooks;
  hooks.findGameSets = [] {};
  // Ignores the chosen name. The game is held by reference and its reels port looked up when
  // called, so both must be in place by then.
  hooks.loadChosenGameSet = [&game](const std::string&) {
    game.ports.reels->LoadReels();
    ResetMoneyForNewGame(game.state);
    StartNewGameCredits(game.state);
  };
  hooks.editBannerText = [] {};
  hooks.openLoadSave = [](int16_t) {};
  return hooks;
}

}  // namespace brainspin

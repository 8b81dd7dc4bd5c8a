// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's menu items. Each group's handler sets the group's check marks
// itself from the settings field it changes, so marks and fields never disagree.
#include <QTimer>

#include "app/window/main_window.h"
#include "engine/spin_cycle.h"
#include "state/model/settings.h"
#include "state/rules/money_rules.h"
#include "state/rules/player_settings.h"
#include "trivia/game_mode.h"
#include "trivia/game_sets.h"

namespace brainspin {
namespace {

// Items that open a window run once the menu's call has returned (a queued connection): chosen
// through assistive technology, the action returns at once rather than when the window closes.
enum class Opens { Nothing, Window };

Qt::ConnectionType Connection(Opens opens) {
  return opens == Opens::Window ? Qt::QueuedConnection : Qt::AutoConnection;
}

template <size_t N, typename Handler>
void ConnectGroup(BrainSpn& window, const std::array<QAction*, N>& group, Handler handler,
                  Opens opens = Opens::Nothing) {
  for (size_t i = 0; i < N; ++i) {
    const auto index = static_cast<int16_t>(i);
    QObject::connect(
        group[i], &QAction::triggered, &window, [&window, handler, index] { (window.*handler)(index); },
        Connection(opens));
  }
}

template <typename Handler>
void ConnectItem(BrainSpn& window, QAction* item, Handler handler, Opens opens = Opens::Nothing) {
  QObject::connect(
      item, &QAction::triggered, &window, [&window, handler] { (window.*handler)(); }, Connection(opens));
}

}  // namespace

void BrainSpn::ConnectMenus() {
  MainMenus& m = menus_;
  ConnectGroup(*this, m.mnuLoadSave, &BrainSpn::OpenLoadSaveDialog, Opens::Window);
  ConnectItem(*this, m.mnuQuit, &BrainSpn::Quit);
  ConnectItem(*this, m.mnuImportQuiz, &BrainSpn::ImportQuiz, Opens::Window);
  ConnectItem(*this, m.mnuRemoveSet, &BrainSpn::RemoveGameSet, Opens::Window);
  QObject::connect(m.mnuGames.front(), &QAction::triggered, this, [this] { ChooseGameSet(0); });
  ConnectGroup(*this, m.mnuBet, &BrainSpn::SelectBetAmount);
  ConnectGroup(*this, m.mnuDigits, &BrainSpn::SelectDigitColor);
  ConnectGroup(*this, m.mnuBanner, &BrainSpn::SetBannerOnOff);
  ConnectGroup(*this, m.mnuSpeed, &BrainSpn::SelectSpinSpeed);
  ConnectGroup(*this, m.mnuMode, &BrainSpn::SetGameMode);
  ConnectGroup(*this, m.mnuDiff, &BrainSpn::SetDifficulty);
  ConnectGroup(*this, m.mnuSound, &BrainSpn::SelectSound);
  ConnectGroup(*this, m.mnuVolume, &BrainSpn::SelectVolume);
  ConnectItem(*this, m.mnuFullScreen, &BrainSpn::ToggleFullScreen);
  ConnectItem(*this, m.mnuBannerText, &BrainSpn::EditBannerText, Opens::Window);
  QObject::connect(m.optionsMenu, &QMenu::aboutToShow, this, [this] { UpdateOptionsMenu(); });
  ConnectGroup(*this, m.mnuBorrow, &BrainSpn::Borrow);
  ConnectItem(*this, m.mnuAuto, &BrainSpn::ToggleAutoSpin);
  ConnectItem(*this, m.mnuAbout, &BrainSpn::ShowAbout, Opens::Window);
  ConnectItem(*this, m.mnuQuickHelp, &BrainSpn::ToggleQuickHelp);
  ConnectItem(*this, m.mnuHelp, &BrainSpn::OpenManual);
  ConnectItem(*this, m.mnuCatalog, &BrainSpn::ShowCatalog, Opens::Window);
  ConnectItem(*this, m.mnuStatement, &BrainSpn::ShowStatement, Opens::Window);
}

void BrainSpn::ChooseGameSet(int16_t index) {
  // The captions set the valid range. Before any sets are found the list holds "<empty>" alone, so
  // index 0 passes and index 1 is ignored.
  if (index < 0 || static_cast<size_t>(index) >= gameEntryCaptions_.size()) return;
  SetCaption(hooks_.chooseGameSet ? hooks_.chooseGameSet(index)
                                  : WindowCaption(gameEntryCaptions_[static_cast<size_t>(index)]));
  RepaintMachine();
}

void BrainSpn::OpenLoadSaveDialog(int16_t index) {
  // 0 is Load and 1 is Save, in the order the File menu lists them.
  if (index < 0 || index > 1) return;
  if (hooks_.openLoadSave) hooks_.openLoadSave(index);
}

// Going through close() reaches closeEvent, so the closing callback runs just as it does when the
// window is closed from its frame.
void BrainSpn::Quit() { close(); }

void BrainSpn::SettingsChanged() {
  if (hooks_.settingsChanged) hooks_.settingsChanged();
}

void BrainSpn::SelectBetAmount(int16_t index) {
  brainspin::SelectBetAmount(game_, index);
  CheckOnly(menus_.mnuBet, game_.state.betItem);
  SettingsChanged();
}

void BrainSpn::SelectDigitColor(int16_t index) {
  if (!IsChoice(kDigitColorChoices, index)) return;
  CheckOnly(menus_.mnuDigits, index);
  // The LED strip, the caption colour and a redraw of the whole machine.
  if (hooks_.selectDigitColor) hooks_.selectDigitColor(index);
  view_->update();
  SettingsChanged();
}

void BrainSpn::SetBannerOnOff(int16_t index) {
  if (!IsChoice(kBannerChoices, index)) return;
  if (hooks_.setBannerOnOff) hooks_.setBannerOnOff(index);
  CheckOnly(menus_.mnuBanner, index);
  SettingsChanged();
}

void BrainSpn::SelectSpinSpeed(int16_t index) {
  if (!SetSpeedChoice(game_.state, index)) return;
  CheckOnly(menus_.mnuSpeed, index);
  SettingsChanged();
}

void BrainSpn::SetGameMode(int16_t index) {
  if (!IsChoice(kGameModeChoices, index)) return;
  CheckOnly(menus_.mnuMode, index);
  brainspin::SetGameMode(game_, index);
  view_->update();
  SettingsChanged();
}

void BrainSpn::SetDifficulty(int16_t index) {
  if (!IsChoice(kDifficultyChoices, index)) return;
  CheckOnly(menus_.mnuDiff, index);
  brainspin::SetDifficulty(game_, index);
  SettingsChanged();
}

void BrainSpn::SelectSound(int16_t index) {
  // Any index but a choice of the table reads as the last one, Off.
  const int16_t choice = IsChoice(kSoundChoices, index) ? index : static_cast<int16_t>(kSoundChoices.size() - 1);
  SetSoundChoice(game_.state, choice);
  CheckOnly(menus_.mnuSound, choice);
  SettingsChanged();
}

void BrainSpn::SelectVolume(int16_t index) {
  // Every later sound plays at the new volume; one already playing finishes as it started.
  if (!SetVolumeChoice(game_.state, index)) return;
  CheckOnly(menus_.mnuVolume, index);
  SettingsChanged();
}

void BrainSpn::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void BrainSpn::EditBannerText() {
  if (hooks_.editBannerText) hooks_.editBannerText();
}

// Greys the submenu's own entry inside Game Mode; the difficulty items beneath it keep their
// enabled state and marks.
void BrainSpn::UpdateOptionsMenu() { menus_.mnuDiffMenu->menuAction()->setEnabled(DifficultyMenuEnabled(game_.state)); }

void BrainSpn::Borrow(int16_t index) { brainspin::Borrow(game_, index); }

void BrainSpn::ToggleAutoSpin() {
  brainspin::ToggleAutoSpin(game_);
  // A click has already flipped the mark of this checkable item. Setting it from the field makes
  // the game state decide, and setChecked does not emit triggered, so the handler is not entered
  // again.
  menus_.mnuAuto->setChecked(game_.state.autoSpin);
}

void BrainSpn::ShowAbout() { dialogs_.ShowAbout(); }

// ShowQuickHelp stores the new value and updates the mark and both hint pictures together.
void BrainSpn::ToggleQuickHelp() { ShowQuickHelp(!game_.state.quickHelp); }

void BrainSpn::OpenManual() {
  // F1 is this item's own key in the window (a posted F1 would only choose the item again); the
  // menu does not wait for the manual to open.
  if (hooks_.openManual) QTimer::singleShot(0, this, hooks_.openManual);
}

void BrainSpn::ShowCatalog() { dialogs_.ShowCatalog(game_.state.gameSetList); }

void BrainSpn::ShowStatement() {
  if (hooks_.makeStatement) dialogs_.ShowStatement(hooks_.makeStatement());
}

void BrainSpn::ImportQuiz() {
  if (hooks_.importQuiz) hooks_.importQuiz();
}

void BrainSpn::RemoveGameSet() {
  if (hooks_.removeGameSet) hooks_.removeGameSet();
}

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/menu_tree.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>

#include "state/model/settings.h"

namespace brainspin {
namespace {

// A caption marked QT_TRANSLATE_NOOP("Menus", ...) (or TR_NOOP in the settings tables), in the
// player's language; an amount of money is shown as it is.
QString Caption(const char* caption) { return QCoreApplication::translate("Menus", caption); }

//: In File > New Game when no game set is found.
constexpr const char* kNoGameSets = QT_TRANSLATE_NOOP("Menus", "<&empty>");

QAction* Item(QMenu& menu, const char* caption, const QString& name, bool checkable = false) {
  QAction* action = menu.addAction(Caption(caption));
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

// A command with the keys the desktop's programs give it, shown beside its caption. The keys act
// only while the command is enabled, so the machine's lock holds them too.
QAction* Command(QMenu& menu, const char* caption, const QString& name, const QList<QKeySequence>& keys,
                 bool checkable = false) {
  QAction* action = Item(menu, caption, name, checkable);
  action->setShortcuts(keys);
  return action;
}

// The caption a choice shows in its menu.
template <typename Choice>
const char* MenuCaptionOf(const Choice& choice) {
  if constexpr (requires { choice.menuCaption; }) {
    return choice.menuCaption;
  } else {
    return choice.caption;
  }
}

// The items of a settings table, named NAME(0), NAME(1), ..., captioned from the table. A group of
// choices is one exclusive action group, so its items show as radio items; choosing the checked
// one still triggers it. `choices` false makes plain commands (Bank > Borrow).
template <typename Choice, size_t N>
void Group(QMenu& menu, std::array<QAction*, N>& group, const std::array<Choice, N>& table, const char* name,
           bool choices = true) {
  QActionGroup* exclusive = choices ? new QActionGroup(&menu) : nullptr;
  if (exclusive != nullptr) exclusive->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (size_t i = 0; i < N; ++i) {
    group[i] = Item(menu, MenuCaptionOf(table[i]), QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), choices);
    if (exclusive != nullptr) exclusive->addAction(group[i]);
  }
}

QMenu* Submenu(QMenu& parent, const char* caption, const char* name) {
  QMenu* menu = parent.addMenu(Caption(caption));
  menu->setObjectName(QLatin1String(name));
  return menu;
}

QMenu* TopMenu(QMenuBar& bar, const char* caption, const char* name) {
  QMenu* menu = bar.addMenu(Caption(caption));
  menu->setObjectName(QLatin1String(name));
  return menu;
}

void BuildFile(QMenuBar& bar, MainMenus& m) {
  m.fileMenu = TopMenu(bar, QT_TRANSLATE_NOOP("Menus", "&File"), "menu0");
  m.mnuNewGame = Submenu(*m.fileMenu, QT_TRANSLATE_NOOP("Menus", "&New Game"), "mnuNewGame");
  m.mnuGames.push_back(Item(*m.mnuNewGame, kNoGameSets, QStringLiteral("mnuGames(0)")));
  m.fileMenu->addSeparator();
  m.mnuLoadSave[0] = Command(*m.fileMenu, QT_TRANSLATE_NOOP("Menus", "&Load"), QStringLiteral("mnuLoadSave(0)"),
                             {Qt::CTRL | Qt::Key_O});
  m.mnuLoadSave[1] = Command(*m.fileMenu, QT_TRANSLATE_NOOP("Menus", "&Save"), QStringLiteral("mnuLoadSave(1)"),
                             {Qt::CTRL | Qt::Key_S});
  m.fileMenu->addSeparator();
  // Beyond the machine's own items: a quiz from a file, made a game set of the player's.
  m.mnuImportQuiz =
      Item(*m.fileMenu, QT_TRANSLATE_NOOP("Menus", "&Import Quiz\u2026"), QStringLiteral("mnuImportQuiz"));
  m.mnuRemoveSet =
      Item(*m.fileMenu, QT_TRANSLATE_NOOP("Menus", "&Remove Game Set\u2026"), QStringLiteral("mnuRemoveSet"));
  m.fileMenu->addSeparator();
  // The game has one window: closing it (Ctrl+W, as elsewhere) ends the game.
  //: Ends the program.
  m.mnuQuit = Command(*m.fileMenu, QT_TRANSLATE_NOOP("Menus", "&Quit"), QStringLiteral("mnuQuit"),
                      {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W});
}

void BuildOptions(QMenuBar& bar, MainMenus& m) {
  m.optionsMenu = TopMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Options"), "menu1");
  m.mnuWager = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "&Bet Amount"), "mnuWager");
  Group(*m.mnuWager, m.mnuBet, kBetChoices, "mnuBet");
  m.mnuDig = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "&Digit Colors"), "mnuDig");
  Group(*m.mnuDig, m.mnuDigits, kDigitColorChoices, "mnuDigits");
  //: The line of text that scrolls across the machine.
  m.bannerMenu = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "Ba&nner"), "bannerMenu");
  Group(*m.bannerMenu, m.mnuBanner, kBannerChoices, "mnuBanner");
  m.speedMenu = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "&Spin Speed"), "speedMenu");
  Group(*m.speedMenu, m.mnuSpeed, kSpeedChoices, "mnuSpeed");
  m.mnuGameModeMenu = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "&Game Mode"), "mnuGameModeMenu");
  Group(*m.mnuGameModeMenu, m.mnuMode, kGameModeChoices, "mnuMode");
  m.mnuGameModeMenu->addSeparator();
  // Difficulty only matters with questions, so it lives inside Game Mode.
  m.mnuDiffMenu = Submenu(*m.mnuGameModeMenu, QT_TRANSLATE_NOOP("Menus", "&Difficulty Level"), "mnuDiffMenu");
  Group(*m.mnuDiffMenu, m.mnuDiff, kDifficultyChoices, "mnuDiff");
  m.soundMenu = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "S&ound"), "soundMenu");
  Group(*m.soundMenu, m.mnuSound, kSoundChoices, "mnuSound");
  //: How loud the sounds play.
  m.volumeMenu = Submenu(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "&Volume"), "volumeMenu");
  Group(*m.volumeMenu, m.mnuVolume, kVolumeChoices, "mnuVolume");
  //: Opens the window where the player writes the scrolling banner's text.
  m.mnuBannerText = Item(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "Banner &Text"), QStringLiteral("mnuBannerText"));
  m.optionsMenu->addSeparator();
  m.mnuFullScreen = Command(*m.optionsMenu, QT_TRANSLATE_NOOP("Menus", "&Full Screen"), QStringLiteral("mnuFullScreen"),
                            {Qt::Key_F11}, true);
}

void BuildBankAndHelp(QMenuBar& bar, MainMenus& m) {
  //: The bank of money: borrowing credits and the statement of the account.
  m.bankMenu = TopMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Bank"), "menu2");
  m.mnuBorrowMain = Submenu(*m.bankMenu, QT_TRANSLATE_NOOP("Menus", "&Borrow"), "mnuBorrowMain");
  Group(*m.mnuBorrowMain, m.mnuBorrow, kBorrowChoices, "mnuBorrow", false);
  m.bankMenu->addSeparator();
  //: The statement of the player's account: stakes, wins, questions.
  m.mnuStatement = Item(*m.bankMenu, QT_TRANSLATE_NOOP("Menus", "&Statement"), QStringLiteral("mnuStatement"));

  //: The menu of playing without a hand on the lever; its one item is Auto Spin.
  m.autoPlayMenu = TopMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Auto Play"), "menu3");
  //: Auto Spin spins again and again until a spin wins.
  m.mnuAuto = Item(*m.autoPlayMenu, QT_TRANSLATE_NOOP("Menus", "&Auto Spin"), QStringLiteral("mnuAuto"), true);

  m.helpMenu = TopMenu(bar, QT_TRANSLATE_NOOP("Menus", "&Help"), "menu4");
  m.mnuAbout = Item(*m.helpMenu, QT_TRANSLATE_NOOP("Menus", "&About"), QStringLiteral("mnuAbout"));
  m.helpMenu->addSeparator();
  //: Shows two hints on the machine: where to click to bet and to spin.
  m.mnuQuickHelp = Item(*m.helpMenu, QT_TRANSLATE_NOOP("Menus", "&Quick Help"), QStringLiteral("mnuQuickHelp"), true);
  m.helpMenu->addSeparator();
  //: Opens the manual, which is written in English only: say so ("&Handbuch (englisch)").
  m.mnuHelp = Command(*m.helpMenu, QT_TRANSLATE_NOOP("Menus", "&Manual"), QStringLiteral("mnuHelp"), {Qt::Key_F1});
  m.helpMenu->addSeparator();
  //: Lists the game sets found: their titles, categories and numbers of questions.
  m.mnuCatalog = Item(*m.helpMenu, QT_TRANSLATE_NOOP("Menus", "&Catalog"), QStringLiteral("mnuCatalog"));
}

}  // namespace

QString NoGameSetsCaption() { return Caption(kNoGameSets); }

// ShowSettings comes last because it dereferences the actions the builders create. Call this once
// per bar: a second call would add the menus again and push another placeholder into mnuGames.
void BuildMenuTree(QMenuBar& bar, MainMenus& menus, const GameState& settings) {
  BuildFile(bar, menus);
  BuildOptions(bar, menus);
  BuildBankAndHelp(bar, menus);
  ShowSettings(menus, settings);
}

void ShowSettings(MainMenus& menus, const GameState& s) {
  CheckOnly(menus.mnuBet, s.betItem);
  CheckOnly(menus.mnuDigits, s.digitColor);
  CheckOnly(menus.mnuBanner, ChoiceIndex(kBannerChoices, &OnOffChoice::on, s.bannerOn));
  CheckOnly(menus.mnuSpeed, s.speedItem);
  CheckOnly(menus.mnuMode, ChoiceIndex(kGameModeChoices, &GameModeChoice::mode, s.gameMode));
  CheckOnly(menus.mnuDiff, ChoiceIndex(kDifficultyChoices, &DifficultyChoice::difficulty, s.difficulty));
  CheckOnly(menus.mnuSound, ChoiceIndex(kSoundChoices, &OnOffChoice::on, s.soundOn));
  CheckOnly(menus.mnuVolume, s.volumeItem);
  menus.mnuQuickHelp->setChecked(s.quickHelp);
  menus.mnuAuto->setChecked(s.autoSpin);
}

// Walks the tree depth first, for example from Options to Game Mode to Difficulty Level and its
// items. Earlier states are not remembered: enabling turns on the whole tree, so a rule such as
// the one for Difficulty Level has to be applied again afterwards.
void SetMenuTreeEnabled(QMenu& menu, bool enabled) {
  menu.menuAction()->setEnabled(enabled);
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    // An entry that opens a submenu is not set here, because the recursive call starts by setting
    // that same entry through menuAction.
    if (QMenu* sub = action->menu()) {
      SetMenuTreeEnabled(*sub, enabled);
    } else {
      action->setEnabled(enabled);
    }
  }
}

}  // namespace brainspin

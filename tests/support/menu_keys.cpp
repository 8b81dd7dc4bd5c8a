// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// menu_keys: the keys a player presses to choose a menu item of the game, found from the game's own
// menu tree, so that the end-to-end tests and the benchmarks name the item by its captions and a
// new item in a menu cannot silently make them choose another.
//
//   menu_keys [--slot-only] MENU ITEM [SUBITEM]
//     prints "alt+o Down Down Down Right Return" for: menu_keys Options "Spin Speed" "Very Fast"
//
// The captions are the English ones; the keys are those of the menus in the player's language (the
// environment's, as the game chooses it). The keys are those of Qt's menus: Alt and the menu's mnemonic open it with
// its first item highlighted (Left and Right then move along the menu bar), Down moves to the next item that can be
// chosen (separators and disabled items are passed over), Right opens a submenu, Return chooses. --slot-only says the
// game is in Slot Only mode, where the Difficulty Level submenu is disabled. Exit status 1 when there is no such item
// or it cannot be chosen now, 2 on misuse.
#include <QApplication>
#include <QMenuBar>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window/menu_tree.h"
#include "app/window/translations.h"
#include "trivia/game_mode.h"

namespace brainspin {
namespace {

QString Caption(const QAction* action) {
  QString text = action->text();
  text.remove(QLatin1Char('&'));
  return text.trimmed();
}

// The mnemonic letter of "&Options", lower case; none for a caption without one.
QChar Mnemonic(const QAction* action) {
  const QString text = action->text();
  const auto at = text.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

bool Choosable(const QAction* action) { return !action->isSeparator() && action->isEnabled() && action->isVisible(); }

// The keys from a menu just opened (its first choosable item highlighted) to `caption` in it.
bool KeysWithin(const QMenu& menu, const QString& caption, std::vector<std::string>& keys, const QAction*& found) {
  int downs = 0;
  for (const QAction* action : menu.actions()) {
    if (!Choosable(action)) continue;
    if (Caption(action) == caption) {
      keys.insert(keys.end(), static_cast<size_t>(downs), "Down");
      found = action;
      return true;
    }
    ++downs;
  }
  return false;
}

void BuildMenus(QMenuBar& bar, const GameState& state) {
  MainMenus menus;
  BuildMenuTree(bar, menus, state);
  menus.mnuDiffMenu->menuAction()->setEnabled(DifficultyMenuEnabled(state));
}

// The captions of `path` (English) as `translated` shows them: the items at the same places of the
// same tree built in the player's language. False when `english` has no such path.
bool Translate(const QMenuBar& english, const QMenuBar& translated, std::vector<QString>& path) {
  QList<QAction*> from = english.actions();
  QList<QAction*> to = translated.actions();
  for (QString& caption : path) {
    qsizetype at = 0;
    while (at < from.size() && Caption(from[at]) != caption) ++at;
    if (at == from.size() || at >= to.size()) return false;
    caption = Caption(to[at]);
    if (from[at]->menu() == nullptr || to[at]->menu() == nullptr) continue;
    from = from[at]->menu()->actions();
    to = to[at]->menu()->actions();
  }
  return true;
}

int Run(std::vector<QString> path, bool slotOnly) {
  GameState state;
  if (slotOnly) state.gameMode = GameMode::SlotOnly;
  // The captions are given in English; the keys are those of the menus in the player's language,
  // as the game shows them.
  QMenuBar english;
  BuildMenus(english, state);
  const GameTranslations translations;
  QMenuBar bar;
  BuildMenus(bar, state);
  if (!Translate(english, bar, path)) return 1;

  // The top menu: by its own mnemonic, or by the nearest one to its right and Left.
  const QList<QAction*> tops = bar.actions();
  qsizetype top = -1;
  for (qsizetype i = 0; i < tops.size(); ++i) {
    if (Caption(tops[i]) == path.front()) top = i;
  }
  if (top < 0) return 1;
  std::vector<std::string> keys;
  qsizetype opener = top;
  while (opener < tops.size() && Mnemonic(tops[opener]).isNull()) ++opener;
  if (opener == tops.size()) return 1;
  keys.push_back("alt+" + QString(Mnemonic(tops[opener])).toStdString());
  keys.insert(keys.end(), static_cast<size_t>(opener - top), "Left");

  const QMenu* menu = tops[top]->menu();
  for (size_t level = 1; level < path.size(); ++level) {
    const QAction* item = nullptr;
    if (menu == nullptr || !KeysWithin(*menu, path[level], keys, item)) return 1;
    const bool last = level + 1 == path.size();
    if (last) {
      if (item->menu() != nullptr) return 1;  // a submenu is no item to choose
      keys.emplace_back("Return");
    } else {
      keys.emplace_back("Right");
      menu = item->menu();
    }
  }
  if (path.size() == 1) return 1;
  std::string line;
  for (const std::string& key : keys) line += (line.empty() ? "" : " ") + key;
  std::puts(line.c_str());
  return 0;
}

}  // namespace
}  // namespace brainspin

int main(int argc, char** argv) {
  // Only the tree is made: whatever display the caller has is not needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<QString> path;
  bool slotOnly = false;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--slot-only")) {
      slotOnly = true;
    } else {
      path.push_back(arg);
    }
  }
  if (path.size() < 2) {
    std::fputs("Usage: menu_keys [--slot-only] MENU ITEM [SUBITEM]\n", stderr);
    return 2;
  }
  return brainspin::Run(path, slotOnly);
}

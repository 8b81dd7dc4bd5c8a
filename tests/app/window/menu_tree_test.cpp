// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QActionGroup>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "platform/palette.h"
#include "render/hint_pictures.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"

namespace brainspin::testing {
namespace {

// Every item of the tree as "path", with its keys as " {Ctrl+S}", " [x]" / " [ ]" for checkable
// items and " (off)" when disabled; separators read "—".
void Walk(const QList<QAction*>& actions, const QString& prefix, std::vector<std::string>& out) {
  for (QAction* action : actions) {
    if (action->isSeparator()) {
      out.push_back((prefix + QStringLiteral("—")).toStdString());
      continue;
    }
    QString line = prefix + action->text();
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
    if (!keys.isEmpty()) line += QStringLiteral(" {") + keys.join(QStringLiteral(", ")) + QLatin1Char('}');
    if (action->isCheckable()) line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    if (!action->isEnabled()) line += QStringLiteral(" (off)");
    out.push_back(line.toStdString());
    if (action->menu() != nullptr) Walk(action->menu()->actions(), prefix + action->text() + QLatin1Char('>'), out);
  }
}

std::vector<std::string> Tree(BrainSpn& window) {
  std::vector<std::string> out;
  Walk(window.menuBar()->actions(), QString(), out);
  return out;
}

const std::vector<std::string> kTreeAtStart = {
    "&File",
    "&File>&New Game",
    "&File>&New Game><&empty>",
    "&File>—",
    "&File>&Load {Ctrl+O}",
    "&File>&Save {Ctrl+S}",
    "&File>—",
    "&File>&Import Quiz…",
    "&File>&Remove Game Set…",
    "&File>—",
    "&File>&Quit {Ctrl+Q, Ctrl+W}",
    "&Options",
    "&Options>&Bet Amount",
    "&Options>&Bet Amount>$&5 [ ]",
    "&Options>&Bet Amount>$&2 [ ]",
    "&Options>&Bet Amount>$&1 [x]",
    "&Options>&Digit Colors",
    "&Options>&Digit Colors>&Blue [ ]",
    "&Options>&Digit Colors>&Cyan [ ]",
    "&Options>&Digit Colors>&Green [x]",
    "&Options>&Digit Colors>&Purple [ ]",
    "&Options>&Digit Colors>&Red [ ]",
    "&Options>&Digit Colors>&White [ ]",
    "&Options>&Digit Colors>&Yellow [ ]",
    "&Options>Ba&nner",
    "&Options>Ba&nner>O&n [x]",
    "&Options>Ba&nner>O&ff [ ]",
    "&Options>&Spin Speed",
    "&Options>&Spin Speed>&Very Fast [ ]",
    "&Options>&Spin Speed>&Fast [x]",
    "&Options>&Spin Speed>&Medium [ ]",
    "&Options>&Spin Speed>&Slow [ ]",
    "&Options>&Game Mode",
    "&Options>&Game Mode>Slot &Only [ ]",
    "&Options>&Game Mode>Slot and &Trivia [x]",
    "&Options>&Game Mode>—",
    "&Options>&Game Mode>&Difficulty Level",
    "&Options>&Game Mode>&Difficulty Level>&Hard [ ]",
    "&Options>&Game Mode>&Difficulty Level>&Easy [x]",
    "&Options>S&ound",
    "&Options>S&ound>O&n [x]",
    "&Options>S&ound>O&ff [ ]",
    "&Options>&Volume",
    "&Options>&Volume>&Full [x]",
    "&Options>&Volume>&High [ ]",
    "&Options>&Volume>&Medium [ ]",
    "&Options>&Volume>&Low [ ]",
    "&Options>&Volume>&Quiet [ ]",
    "&Options>Banner &Text",
    "&Options>—",
    "&Options>&Full Screen {F11} [ ]",
    "&Bank",
    "&Bank>&Borrow",
    "&Bank>&Borrow>$&1000",
    "&Bank>&Borrow>$&500",
    "&Bank>&Borrow>$&250",
    "&Bank>&Borrow>$10&0",
    "&Bank>&Borrow>&$50",
    "&Bank>—",
    "&Bank>&Statement",
    "&Auto Play",
    "&Auto Play>&Auto Spin [ ]",
    "&Help",
    "&Help>&About",
    "&Help>—",
    "&Help>&Quick Help [x]",
    "&Help>—",
    "&Help>&Manual {F1}",
    "&Help>—",
    "&Help>&Catalog",
};

// The whole tree at start: captions, separators, check marks and enabled states.
TEST(MenuTree, MatchesTheDesignAtStart) {
  AppFixture app;
  EXPECT_EQ(Tree(app.window()), kTreeAtStart);
}

// The mnemonic of each item of a menu, case aside; none for an item without one.
QChar MnemonicOf(const QAction* action) {
  const QString text = action->text();
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toCaseFolded();
    ++i;
  }
  return {};
}

// Every item of every menu has a mnemonic letter, and no two items of one menu share theirs, so a
// letter always chooses exactly one item; the game sets' titles are given theirs as they come.
TEST(MenuTree, EveryItemHasAMnemonicOfItsOwn) {
  AppFixture app(AppOptions::WithFiles([](QTemporaryDir& dir) {
    for (const char* title : {"Sports", "Science", "S & T", "2000s"}) {
      const std::string stem = std::string(title).substr(0, 1) + std::to_string(std::strlen(title));
      WriteGameFile(dir, QString::fromStdString(stem + ".QBK"), BankWithCounts(title, {1, 0, 0, 0, 0, 0}));
    }
  }));
  std::vector<const QMenu*> menus;
  for (const QAction* top : app.window().menuBar()->actions()) menus.push_back(top->menu());
  for (size_t i = 0; i < menus.size(); ++i) {
    std::vector<QChar> taken;
    for (const QAction* action : menus[i]->actions()) {
      if (action->isSeparator()) continue;
      if (action->menu() != nullptr) menus.push_back(action->menu());
      const QChar mnemonic = MnemonicOf(action);
      EXPECT_FALSE(mnemonic.isNull()) << action->text().toStdString();
      EXPECT_EQ(std::count(taken.begin(), taken.end(), mnemonic), 0) << action->text().toStdString();
      taken.push_back(mnemonic);
    }
  }
  ASSERT_EQ(app.menus().mnuGames.size(), 4u);
}

// The named arrays point at the items in menu order.
TEST(MenuTree, ControlArraysNameTheirItems) {
  AppFixture app;
  const MainMenus& m = app.menus();
  const struct {
    QAction* action;
    const char* caption;
  } cases[] = {
      {m.mnuGames[0], "<&empty>"},
      {m.mnuLoadSave[0], "&Load"},
      {m.mnuLoadSave[1], "&Save"},
      {m.mnuQuit, "&Quit"},
      {m.mnuBet[0], "$&5"},
      {m.mnuBet[2], "$&1"},
      {m.mnuDigits[0], "&Blue"},
      {m.mnuDigits[6], "&Yellow"},
      {m.mnuBanner[1], "O&ff"},
      {m.mnuSpeed[0], "&Very Fast"},
      {m.mnuSpeed[3], "&Slow"},
      {m.mnuMode[0], "Slot &Only"},
      {m.mnuDiff[0], "&Hard"},
      {m.mnuSound[1], "O&ff"},
      {m.mnuVolume[0], "&Full"},
      {m.mnuVolume[4], "&Quiet"},
      {m.mnuBannerText, "Banner &Text"},
      {m.mnuFullScreen, "&Full Screen"},
      {m.mnuBorrow[0], "$&1000"},
      {m.mnuBorrow[4], "&$50"},
      {m.mnuAuto, "&Auto Spin"},
      {m.mnuAbout, "&About"},
      {m.mnuQuickHelp, "&Quick Help"},
      {m.mnuHelp, "&Manual"},
      {m.mnuCatalog, "&Catalog"},
      {m.mnuStatement, "&Statement"},
      {m.mnuNewGame->menuAction(), "&New Game"},
      {m.mnuWager->menuAction(), "&Bet Amount"},
      {m.mnuDig->menuAction(), "&Digit Colors"},
      {m.mnuGameModeMenu->menuAction(), "&Game Mode"},
      {m.mnuDiffMenu->menuAction(), "&Difficulty Level"},
      {m.volumeMenu->menuAction(), "&Volume"},
      {m.mnuBorrowMain->menuAction(), "&Borrow"},
      {m.fileMenu->menuAction(), "&File"},
      {m.autoPlayMenu->menuAction(), "&Auto Play"},
      {m.helpMenu->menuAction(), "&Help"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.action->text().toStdString(), c.caption);
}

template <size_t N>
std::vector<int> Checked(const std::array<QAction*, N>& group) {
  std::vector<int> on;
  for (size_t i = 0; i < N; ++i) {
    if (group[i]->isChecked()) on.push_back(static_cast<int>(i));
  }
  return on;
}

// Choosing items by the menu leaves exactly the last one checked, also when it was checked
// already, and its field set.
TEST(MenuTree, GroupsBehaveAsRadioButtons) {
  AppFixture app;
  MainMenus& m = app.menus();
  GameState& s = app.state();
  const struct {
    std::vector<int> choices;
    int16_t frameDelay;
  } speeds[] = {{{3, 0}, 10}, {{1}, 25}, {{1, 1}, 25}, {{2}, 40}, {{0, 3}, 60}};
  for (const auto& c : speeds) {
    for (int i : c.choices) m.mnuSpeed[static_cast<size_t>(i)]->trigger();
    EXPECT_EQ(Checked(m.mnuSpeed), std::vector<int>{c.choices.back()});
    EXPECT_EQ(s.speedItem, c.choices.back());
    EXPECT_EQ(s.frameDelay, c.frameDelay);
  }

  const struct {
    QAction* item;
    std::function<std::vector<int>()> marks;
    std::function<bool()> field;
  } picks[] = {
      {m.mnuSound[1], [&] { return Checked(m.mnuSound); }, [&] { return s.soundOn == 0; }},
      {m.mnuSound[0], [&] { return Checked(m.mnuSound); }, [&] { return s.soundOn == 1; }},
      {m.mnuSound[0], [&] { return Checked(m.mnuSound); }, [&] { return s.soundOn == 1; }},
      {m.mnuBanner[1], [&] { return Checked(m.mnuBanner); }, [&] { return !s.bannerOn; }},
      {m.mnuBanner[0], [&] { return Checked(m.mnuBanner); }, [&] { return s.bannerOn; }},
      {m.mnuDiff[0], [&] { return Checked(m.mnuDiff); }, [&] { return s.difficulty == Difficulty::Hard; }},
      {m.mnuDiff[1], [&] { return Checked(m.mnuDiff); }, [&] { return s.difficulty == Difficulty::Easy; }},
      {m.mnuMode[0], [&] { return Checked(m.mnuMode); }, [&] { return s.gameMode == GameMode::SlotOnly; }},
      {m.mnuMode[0], [&] { return Checked(m.mnuMode); }, [&] { return s.gameMode == GameMode::SlotOnly; }},
      {m.mnuBet[0], [&] { return Checked(m.mnuBet); }, [&] { return s.betItem == 0 && s.betAmount == 5; }},
      {m.mnuBet[1], [&] { return Checked(m.mnuBet); }, [&] { return s.betItem == 1 && s.betAmount == 2; }},
      {m.mnuVolume[3], [&] { return Checked(m.mnuVolume); }, [&] { return s.volumeItem == 3; }},
      {m.mnuVolume[0], [&] { return Checked(m.mnuVolume); }, [&] { return s.volumeItem == 0; }},
  };
  for (const auto& c : picks) {
    c.item->trigger();
    ASSERT_EQ(c.marks().size(), 1u) << c.item->text().toStdString();
    EXPECT_TRUE(c.item->isChecked()) << c.item->text().toStdString();
    EXPECT_TRUE(c.field()) << c.item->text().toStdString();
  }
}

// Every group of choices is one exclusive action group holding exactly its items, so the menus
// draw them as radio items; the single toggles and the plain commands belong to no group.
TEST(MenuTree, GroupsOfChoicesAreRadioItems) {
  AppFixture app;
  MainMenus& m = app.menus();
  const auto oneGroup = [](const auto& items) {
    QActionGroup* group = items[0]->actionGroup();
    if (group == nullptr || !group->isExclusive()) return false;
    const QList<QAction*> held = group->actions();
    if (held.size() != static_cast<qsizetype>(items.size())) return false;
    return std::all_of(items.begin(), items.end(), [&](QAction* a) { return held.contains(a); });
  };
  EXPECT_TRUE(oneGroup(m.mnuBet));
  EXPECT_TRUE(oneGroup(m.mnuDigits));
  EXPECT_TRUE(oneGroup(m.mnuBanner));
  EXPECT_TRUE(oneGroup(m.mnuSpeed));
  EXPECT_TRUE(oneGroup(m.mnuMode));
  EXPECT_TRUE(oneGroup(m.mnuDiff));
  EXPECT_TRUE(oneGroup(m.mnuSound));
  EXPECT_TRUE(oneGroup(m.mnuVolume));
  for (QAction* single : {m.mnuQuickHelp, m.mnuAuto, m.mnuFullScreen, m.mnuLoadSave[0], m.mnuBorrow[0]}) {
    EXPECT_EQ(single->actionGroup(), nullptr) << single->text().toStdString();
  }
  // The checked item, chosen again, still runs its handler: the digit colour redraws the machine.
  app.state().captionColor = 0;
  m.mnuDigits[2]->trigger();
  EXPECT_TRUE(m.mnuDigits[2]->isChecked());
  EXPECT_EQ(app.state().captionColor, 12);
}

// Each digit colour moves the mark, sets the caption colour that goes with it and redraws.
TEST(MenuTree, DigitColorsSetTheCaptionColour) {
  AppFixture app;
  const int16_t captionColor[] = {12, 9, 12, 15, 10, 9, 12};
  // The "Credits:" caption on the screen shows in the caption colour once the machine is redrawn.
  const auto captionShows = [&](int16_t color) {
    const Surface& screen = app.window().screenSurface();
    for (int y = 53; y < 70; ++y) {
      for (int x = 34; x < 85; ++x) {
        if (screen.Pixel(x, y) == PaletteColor(color)) return true;
      }
    }
    return false;
  };
  for (int16_t i = 6; i >= 0; --i) {
    app.menus().mnuDigits[static_cast<size_t>(i)]->trigger();
    EXPECT_EQ(Checked(app.menus().mnuDigits), std::vector<int>{i});
    EXPECT_EQ(app.state().digitColor, i);
    EXPECT_EQ(app.state().captionColor, captionColor[i]);
    EXPECT_TRUE(captionShows(captionColor[i])) << i;
  }
}

// Quick Help and Auto Spin toggle their mark and their field together.
TEST(MenuTree, TogglesFlipMarkAndField) {
  AppFixture app;
  MainMenus& m = app.menus();
  for (bool expected : {false, true, false}) {
    m.mnuQuickHelp->trigger();
    EXPECT_EQ(m.mnuQuickHelp->isChecked(), expected);
    EXPECT_EQ(app.state().quickHelp, expected);
    EXPECT_EQ(app.window().imgSpin().isVisibleTo(&app.window()), expected);
    EXPECT_EQ(app.window().imgBet().isVisibleTo(&app.window()), expected);
  }
  for (bool expected : {true, false}) {
    m.mnuAuto->trigger();
    EXPECT_EQ(m.mnuAuto->isChecked(), expected);
    EXPECT_EQ(app.state().autoSpin, expected);
  }
}

// Opening Options enables Difficulty Level only in Slot and Trivia mode; the mode change alone
// does not touch it.
TEST(MenuTree, OptionsMenuFollowsTheGameMode) {
  AppFixture app;
  MainMenus& m = app.menus();
  QAction* difficulty = m.mnuDiffMenu->menuAction();
  m.mnuMode[0]->trigger();
  EXPECT_TRUE(difficulty->isEnabled());
  emit m.optionsMenu->aboutToShow();
  EXPECT_FALSE(difficulty->isEnabled());
  m.mnuMode[1]->trigger();
  EXPECT_FALSE(difficulty->isEnabled());
  emit m.optionsMenu->aboutToShow();
  EXPECT_TRUE(difficulty->isEnabled());
}

// Bank > Borrow adds its amount to the credits.
TEST(MenuTree, BorrowAddsCredits) {
  AppFixture app;
  const float start = app.state().credits;
  const int amounts[] = {1000, 500, 250, 100, 50};
  float expected = start;
  for (size_t i = 0; i < 5; ++i) {
    app.menus().mnuBorrow[i]->trigger();
    expected += static_cast<float>(amounts[i]);
    EXPECT_EQ(app.state().credits, expected);
  }
}

// Help > About and Help > Catalog open their windows.
TEST(MenuTree, AboutAndCatalogOpenTheirWindows) {
  AppFixture app;
  ChooseItem(app.menus().mnuAbout);
  ChooseItem(app.menus().mnuCatalog);
  EXPECT_EQ(app.dialogs.shown, (std::vector<std::string>{"about", "catalog"}));
}

// The accessible interface of `item` within `menu`, as a screen reader finds it.
QAccessibleInterface* ItemIn(QMenu* menu, QAction* item) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
  for (int i = 0; a != nullptr && i < a->childCount(); ++i) {
    if (a->child(i)->object() == item) return a->child(i);
  }
  ADD_FAILURE() << item->text().toStdString() << " is not in its menu";
  return nullptr;
}

// Chosen through assistive technology, every item that opens a window returns at once: the
// window opens once the call has returned (else the screen reader waits while it is open).
TEST(MenuTree, ItemsOpenTheirWindowsOnceTheAccessibleActionHasReturned) {
  AppFixture app;
  const MainMenus& m = app.menus();
  const struct {
    QMenu* menu;
    QAction* item;
    const char* window;
  } items[] = {{m.helpMenu, m.mnuAbout, "about"},
               {m.helpMenu, m.mnuCatalog, "catalog"},
               {m.bankMenu, m.mnuStatement, "statement"},
               {m.fileMenu, m.mnuImportQuiz, "choose quiz"},
               {m.fileMenu, m.mnuRemoveSet, "message"}};
  for (const auto& c : items) {
    app.dialogs.shown.clear();
    app.recorder.messages.clear();
    QAccessibleInterface* item = ItemIn(c.menu, c.item);
    ASSERT_NE(item, nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(app.dialogs.shown.empty() && app.recorder.messages.empty()) << c.window;
    QCoreApplication::sendPostedEvents();
    // With no set of the player's own, Remove Game Set says so in a message instead.
    const std::string opened = !app.dialogs.shown.empty()       ? app.dialogs.shown.front()
                               : !app.recorder.messages.empty() ? "message"
                                                                : "nothing";
    EXPECT_EQ(opened, c.window);
  }
}

// An item that opens a submenu reads as one that can be expanded, and is while its submenu is
// open; its action shows the submenu. Plain items and the menu bar's own are left as they are.
TEST(MenuTree, SubmenuItemsReadAsExpandable) {
  AppFixture app;
  const MainMenus& m = app.menus();
  QAccessibleInterface* newGame = ItemIn(m.fileMenu, m.mnuNewGame->menuAction());
  ASSERT_NE(newGame, nullptr);
  EXPECT_EQ(newGame->role(), QAccessible::MenuItem);
  EXPECT_EQ(newGame->text(QAccessible::Name), QStringLiteral("New Game"));
  EXPECT_TRUE(newGame->state().expandable);
  EXPECT_FALSE(newGame->state().expanded);
  ASSERT_EQ(newGame->childCount(), 1);
  EXPECT_EQ(newGame->child(0)->object(), m.mnuNewGame);
  EXPECT_EQ(newGame->parent()->object(), m.fileMenu);
  EXPECT_EQ(newGame->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
  m.fileMenu->popup(app.window().mapToGlobal(QPoint(0, 0)));
  newGame->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(QTest::qWaitFor([&] { return m.mnuNewGame->isVisible(); }));
  EXPECT_TRUE(newGame->state().expanded);
  m.fileMenu->hide();
  EXPECT_FALSE(ItemIn(m.fileMenu, m.mnuLoadSave[0])->state().expandable);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(app.window().menuBar());
  for (int i = 0; i < bar->childCount(); ++i) {
    EXPECT_FALSE(bar->child(i)->state().expandable) << bar->child(i)->text(QAccessible::Name).toStdString();
  }
}

}  // namespace
}  // namespace brainspin::testing

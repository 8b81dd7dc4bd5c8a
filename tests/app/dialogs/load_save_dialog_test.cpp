// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/load_save_dialog.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "support/saved_games_fixture.h"

namespace brainspin::testing {
namespace {

SlotNames SampleNames() {
  SlotNames names;
  for (size_t s = 0; s < names.size(); ++s) names[s] = "Game Slot #" + std::to_string(s + 1);
  names[1] = "Tom & Jerry";
  return names;
}

// The dialog shown without blocking, as the player would see it, noting every save it asks for.
struct OpenDialog {
  explicit OpenDialog(const char* caption, SlotNames names = SampleNames())
      : dialog(QString::fromLatin1(caption), names,
               [this](int16_t slot, const std::string& name) { saved.push_back(std::to_string(slot) + " " + name); }) {
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  std::vector<std::string> saved;
  LoadSave dialog;
};

// The dialog's controls sit where its design puts them, with its captions, and only the slot
// buttons, the frame and Cancel show at first; Cancel is the default button.
TEST(LoadSaveDialog, Layout) {
  OpenDialog open(kSaveCaption);
  LoadSave& d = open.dialog;
  EXPECT_EQ(d.size(), QSize(312, 269));
  EXPECT_EQ(d.windowTitle(), "Save a Game");
  const struct {
    QWidget* widget;
    QRect geometry;
    bool visible;
  } controls[] = {
      {d.NameLabel(), {8, 8, 129, 25}, false},      {d.NameField(), {144, 8, 161, 25}, false},
      {d.ButtonFrame(), {8, 208, 297, 57}, true},   {d.CancelButton(), {16, 16, 121, 33}, true},
      {d.OkButton(), {160, 16, 121, 33}, false},    {d.SlotButton(0), {8, 48, 145, 25}, true},
      {d.SlotButton(4), {8, 176, 145, 25}, true},   {d.SlotButton(5), {160, 48, 145, 25}, true},
      {d.SlotButton(7), {160, 112, 145, 25}, true}, {d.SlotButton(9), {160, 176, 145, 25}, true},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    EXPECT_EQ(c.widget->geometry(), c.geometry);
    EXPECT_EQ(c.widget->isVisible(), c.visible);
  }
  EXPECT_EQ(d.NameLabel()->text(), "Name of Game:");
  EXPECT_EQ(d.NameLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(d.ButtonFrame()->title(), "");
  EXPECT_EQ(d.CancelButton()->text(), "&Cancel");
  EXPECT_EQ(d.OkButton()->text(), "&OK");
  EXPECT_EQ(d.SlotButton(0)->text(), "Game Slot #1");
  EXPECT_EQ(d.SlotButton(1)->text(), "Tom && Jerry");  // shows "&", not a mnemonic
  EXPECT_EQ(d.SlotButton(9)->text(), "Game Slot #10");
  EXPECT_EQ(d.saveChoice(), -1);
  EXPECT_EQ(d.loadChoice(), -1);

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  LoadSave fresh(QString::fromLatin1(kLoadCaption), SampleNames(), {});
  // Cancel is the default; once shown, a slot button holding the focus answers Enter itself.
  EXPECT_TRUE(fresh.CancelButton()->isDefault());
  EXPECT_EQ(fresh.pos(), QPoint((screen.width() - 312) / 2, (screen.height() - 269) / 2));
}

// In save mode a slot click offers that slot's name, selected, with OK as the default; the last
// slot clicked is the one saved, under the text in the box.
TEST(LoadSaveDialog, SaveModeTakesTheLastSlotClicked) {
  OpenDialog open(kSaveCaption);
  LoadSave& d = open.dialog;
  open.Click(d.SlotButton(2));
  EXPECT_EQ(d.saveChoice(), 2);
  EXPECT_TRUE(d.NameLabel()->isVisible());
  EXPECT_TRUE(d.NameField()->isVisible());
  EXPECT_TRUE(d.OkButton()->isVisible());
  EXPECT_TRUE(d.OkButton()->isDefault());
  EXPECT_FALSE(d.CancelButton()->isDefault());
  EXPECT_TRUE(d.NameField()->hasFocus());
  EXPECT_EQ(d.NameField()->selectedText(), "Game Slot #3");

  open.Click(d.SlotButton(7));
  EXPECT_EQ(d.saveChoice(), 7);
  EXPECT_EQ(d.NameField()->text(), "Game Slot #8");
  EXPECT_EQ(d.NameField()->selectedText(), "Game Slot #8");
  open.Click(d.OkButton());
  EXPECT_EQ(open.saved, std::vector<std::string>{"7 Game Slot #8"});
  EXPECT_FALSE(d.isVisible());
}

// Typing replaces the selected name; Enter confirms through the default button; the name is
// trimmed. A name of spaces only closes the dialog without saving.
TEST(LoadSaveDialog, TypedNamesAndBlankNames) {
  const struct {
    const char* typed;
    std::vector<std::string> saved;
  } cases[] = {
      {"  Night & Day ", {"1 Night & Day"}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenDialog open(kSaveCaption);
    open.Click(open.dialog.SlotButton(1));
    EXPECT_EQ(open.dialog.NameField()->text(), "Tom & Jerry");
    QTest::keyClicks(open.dialog.NameField(), QString::fromLatin1(c.typed));
    QTest::keyClick(open.dialog.NameField(), Qt::Key_Return);
    EXPECT_EQ(open.saved, c.saved);
    EXPECT_FALSE(open.dialog.isVisible());
  }
}

// On receiving the focus the box selects from its first character over the name's trimmed length.
TEST(LoadSaveDialog, FocusSelectsTheTrimmedName) {
  OpenDialog open(kSaveCaption);
  open.Click(open.dialog.SlotButton(0));
  NameEdit* box = open.dialog.NameField();
  box->setText("Lucky   ");
  open.dialog.CancelButton()->setFocus();
  box->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectionStart(), 0);
  EXPECT_EQ(box->selectedText(), "Lucky");
}

// In load mode a slot click chooses it and closes; nothing is saved.
TEST(LoadSaveDialog, LoadModeChoosesAndCloses) {
  OpenDialog open(kLoadCaption);
  open.Click(open.dialog.SlotButton(4));
  EXPECT_EQ(open.dialog.loadChoice(), 4);
  EXPECT_FALSE(open.dialog.isVisible());
  EXPECT_TRUE(open.saved.empty());
}

// Cancel, Escape and the close box close the dialog with nothing chosen or saved, in both modes.
TEST(LoadSaveDialog, CancelEscapeAndCloseBoxChooseNothing) {
  const std::function<void(OpenDialog&)> ways[] = {
      [](OpenDialog& o) { o.Click(o.dialog.CancelButton()); },
      [](OpenDialog& o) { QTest::keyClick(&o.dialog, Qt::Key_Escape); },
      [](OpenDialog& o) { o.dialog.close(); },
  };
  for (const char* caption : {kLoadCaption, kSaveCaption}) {
    for (size_t way = 0; way < std::size(ways); ++way) {
      SCOPED_TRACE(std::string(caption) + " " + std::to_string(way));
      OpenDialog open(caption);
      if (std::string(caption) == kSaveCaption) open.Click(open.dialog.SlotButton(6));
      ways[way](open);
      EXPECT_FALSE(open.dialog.isVisible());
      EXPECT_EQ(open.dialog.loadChoice(), -1);
      EXPECT_TRUE(open.saved.empty());
    }
  }
}

// File > Save end to end: the game's dialog over the game's file. Slot 2, then slot 7, then OK
// saves slot 7 under its own name, with the game's credits; Load of it then restores them.
TEST_F(SavedGamesTest, DialogSavesAndLoadsThroughTheFile) {
  state.credits = 321.25f;
  QtLoadSavePrompt saving(nullptr, [](LoadSave& d) {
    d.show();
    QTest::mouseClick(d.SlotButton(2), Qt::LeftButton);
    QTest::mouseClick(d.SlotButton(7), Qt::LeftButton);
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  saves.OpenLoadSaveDialog(1, saving);
  const std::string file = FileBytes();
  ASSERT_EQ(file.size(), 4830u);
  EXPECT_EQ(file.substr(483 * 7, 13), "Game Slot #8 ");
  EXPECT_EQ(file.substr(483 * 7 + 40, 10), "321.25    ");
  EXPECT_EQ(file.substr(483 * 2 + 40, 10), "500       ");

  state.credits = 1;
  QtLoadSavePrompt loading(nullptr, [](LoadSave& d) {
    d.show();
    EXPECT_EQ(d.windowTitle(), "Load a Game");
    QTest::mouseClick(d.SlotButton(7), Qt::LeftButton);
  });
  saves.OpenLoadSaveDialog(0, loading);
  EXPECT_FLOAT_EQ(state.credits, 321.25f);
  EXPECT_EQ(saves.loadChoice(), 7);
}

}  // namespace
}  // namespace brainspin::testing

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' fields as a screen reader reads them: a line edit's whole text, once; the order
// Tab takes through Import Quiz and Remove Game Set; the lists' current items; the Catalog's
// categories, which hold nothing to expand.
#include "app/dialogs/accessible_fields.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>

#include "app/dialogs/import_quiz_window.h"
#include "app/dialogs/remove_set_window.h"

namespace brainspin {
namespace {

void Show(QWidget& window) {
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

ImportPreview Preview() {
  ImportPreview preview;
  preview.fileName = "quiz.gift";
  preview.title = "Imported Quiz";
  preview.categories = {"Astronomy", "History", "Art", "Music", "Sport", "Cooking"};
  preview.kept = 11;
  preview.skipped = {"quiz.gift:26: a short-answer question", "quiz.gift:28: a numeric question"};
  preview.destination.where = "IMPORTE.QBK in /tmp";
  return preview;
}

// The box's buttons as they lie from left to right, by their captions.
std::vector<std::string> ButtonsInRow(const QWidget& window) {
  std::vector<QPushButton*> buttons;
  for (QPushButton* b : window.findChildren<QPushButton*>()) buttons.push_back(b);
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  std::vector<std::string> captions;
  for (QPushButton* b : buttons) captions.push_back(b->text().remove('&').toStdString());
  return captions;
}

// The widgets Tab visits from the one that has the keyboard, `steps` times.
std::vector<std::string> TabRound(int steps) {
  std::vector<std::string> visited;
  for (int i = 0; i < steps; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget* focus = QApplication::focusWidget();
    const auto* button = qobject_cast<const QPushButton*>(focus);
    visited.push_back(button != nullptr ? button->text().remove('&').toStdString() : focus->objectName().toStdString());
  }
  return visited;
}

// A line edit reads its whole text as one run without attributes (an empty run for each
// character made Orca drop the last letter), named by its label; Tab enters it with its text as
// it was, not selected, so that it is not read a second time as a new selection.
TEST(AccessibleFields, ALineEditReadsItsWholeTextOnce) {
  InstallFieldAccessibility();
  const ImportPreview preview = Preview();  // the window reads it while it is open
  ImportQuizWindow window(nullptr, preview);
  Show(window);
  auto* title = window.findChild<QLineEdit*>(QStringLiteral("importTitle"));
  ASSERT_NE(title, nullptr);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(title);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::EditableText);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Title:"));
  QAccessibleTextInterface* text = a->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Imported Quiz"));
  for (const int offset : {0, 5, 12}) {
    int start = -1;
    int end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 13)) << offset;
  }
  int start = -1;
  int end = -1;
  EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), QStringLiteral("Imported Quiz"));
  EXPECT_TRUE(a->state().editable);
  EXPECT_NE(a->editableTextInterface(), nullptr);
  a->editableTextInterface()->replaceText(9, 13, QStringLiteral("Set"));
  EXPECT_EQ(title->text(), QStringLiteral("Imported Set"));

  title->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(title, Qt::Key_Tab);
  auto* first = window.findChild<QLineEdit*>(QStringLiteral("importCategory1"));
  ASSERT_EQ(QApplication::focusWidget(), first);
  EXPECT_FALSE(first->hasSelectedText());
}

// Tab goes through every field and both buttons of Import Quiz and Remove Game Set, Cancel
// included; each list reads its current item.
TEST(AccessibleFields, TabReachesEveryButtonAndListsHaveACurrentItem) {
  const ImportPreview preview = Preview();  // the window reads it while it is open
  ImportQuizWindow import(nullptr, preview);
  Show(import);
  import.findChild<QLineEdit*>(QStringLiteral("importTitle"))->setFocus();
  std::vector<std::string> round{"importCategory1", "importCategory2", "importCategory3", "importCategory4",
                                 "importCategory5", "importCategory6", "importSkipped"};
  const std::vector<std::string> importButtons = ButtonsInRow(import);
  ASSERT_EQ(importButtons.size(), 2u);
  round.insert(round.end(), importButtons.begin(), importButtons.end());
  round.emplace_back("importTitle");
  EXPECT_EQ(TabRound(10), round);
  const auto* skipped = import.findChild<QAbstractItemView*>(QStringLiteral("importSkipped"));
  ASSERT_NE(skipped, nullptr);
  EXPECT_EQ(skipped->currentIndex().row(), 0);
  import.close();

  RemoveSetWindow remove(nullptr, {{"Mine", "MINE.QBK"}, {"Yours", "YOURS.QBK"}});
  Show(remove);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("removeSets"));
  std::vector<std::string> again{"removePlayerFiles"};
  const std::vector<std::string> removeButtons = ButtonsInRow(remove);
  ASSERT_EQ(removeButtons.size(), 2u);
  again.insert(again.end(), removeButtons.begin(), removeButtons.end());
  again.emplace_back("removeSets");
  EXPECT_EQ(TabRound(4), again);
}

}  // namespace
}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The manual read part by part: its headings, paragraphs, list items and table rows in order, the
// keys that move through them, the part on screen and what assistive technology finds.
#include "app/window/manual_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace brainspin {
namespace {

// A manual in small: two headings, a paragraph with a line break, a list, a table and a link
// down to the second heading.
constexpr const char* kManual = R"(<html><head><title>Small Manual</title></head><body>
<h1>Small</h1>
<p>The first paragraph,<br>on two lines. See <a href="#later">Later</a>.</p>
<ul><li>One item</li><li>Another item</li></ul>
<h2 id="later">Later</h2>
<table><tr><th>Key</th><th>What it does</th></tr><tr><td>B</td><td>Bets</td></tr></table>
<p>The end.</p>
</body></html>)";

struct SmallManual {
  SmallManual() {
    InstallManualAccessibility();
    QFile file(dir.filePath(QStringLiteral("MANUAL.html")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kManual);
    file.close();
    view.resize(400, 300);
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    view.show();
    view.activateWindow();
    view.setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
  }
  QString Current() const { return view.parts().at(static_cast<size_t>(view.current())).text; }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&view, key, modifiers); }

  QTemporaryDir dir;
  ManualView view;
};

// The parts in reading order: a heading with its level, a paragraph as one line, each list item,
// each table row with its cells in turn.
TEST(ManualView, ReadsThePartsInOrder) {
  SmallManual m;
  std::vector<std::pair<std::string, int>> parts;
  for (const ManualView::Part& part : m.view.parts()) parts.emplace_back(part.text.toStdString(), part.headingLevel);
  EXPECT_EQ(parts, (std::vector<std::pair<std::string, int>>{{"Small", 1},
                                                             {"The first paragraph, on two lines. See Later.", 0},
                                                             {"One item", 0},
                                                             {"Another item", 0},
                                                             {"Later", 2},
                                                             {"Key, What it does", 0},
                                                             {"B, Bets", 0},
                                                             {"The end.", 0}}));
  EXPECT_EQ(m.view.current(), 0);
}

// Down and Up move by one part, Home and End to the ends, H and Shift+H between headings; the
// part the keyboard is on is the one marked on the screen.
TEST(ManualView, KeysMoveThroughTheParts) {
  SmallManual m;
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* part;
  } steps[] = {
      {Qt::Key_Down, Qt::NoModifier, "The first paragraph, on two lines. See Later."},
      {Qt::Key_Down, Qt::NoModifier, "One item"},
      {Qt::Key_H, Qt::NoModifier, "Later"},
      {Qt::Key_H, Qt::NoModifier, "Later"},  // no heading after it
      {Qt::Key_Up, Qt::NoModifier, "Another item"},
      {Qt::Key_End, Qt::NoModifier, "The end."},
      {Qt::Key_Down, Qt::NoModifier, "The end."},
      {Qt::Key_H, Qt::ShiftModifier, "Later"},
      {Qt::Key_H, Qt::ShiftModifier, "Small"},
      {Qt::Key_Home, Qt::NoModifier, "Small"},
  };
  for (const auto& step : steps) {
    m.Press(step.key, step.modifiers);
    EXPECT_EQ(m.Current().toStdString(), step.part) << step.key;
    const ManualView::Part& part = m.view.parts().at(static_cast<size_t>(m.view.current()));
    ASSERT_EQ(m.view.extraSelections().size(), 1) << step.key;
    const QTextCursor& marked = m.view.extraSelections().front().cursor;
    EXPECT_EQ(marked.selectionStart(), part.start) << step.key;
    EXPECT_EQ(marked.selectionEnd(), part.end) << step.key;
  }
}

// Assistive technology finds a document whose children are the parts, a heading as a heading,
// the part the keyboard is on as the one with the focus, each where it shows.
TEST(ManualView, IsADocumentOfParts) {
  SmallManual m;
  QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(&m.view);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->role(), QAccessible::Document);
  EXPECT_EQ(doc->text(QAccessible::Name), QStringLiteral("Small Manual"));
  ASSERT_EQ(doc->childCount(), static_cast<int>(m.view.parts().size()));
  EXPECT_EQ(doc->child(0)->role(), QAccessible::Heading);
  EXPECT_EQ(doc->child(0)->text(QAccessible::Name), QStringLiteral("Small"));
  EXPECT_EQ(doc->child(1)->role(), QAccessible::Paragraph);
  EXPECT_EQ(doc->indexOfChild(doc->child(4)), 4);
  EXPECT_EQ(doc->focusChild(), doc->child(0));
  EXPECT_TRUE(doc->child(0)->state().focused);
  m.Press(Qt::Key_Down);
  EXPECT_EQ(doc->focusChild(), doc->child(1));
  EXPECT_FALSE(doc->child(0)->state().focused);
  const QRect first = doc->child(0)->rect();
  const QRect second = doc->child(1)->rect();
  EXPECT_TRUE(QRect(m.view.viewport()->mapToGlobal(QPoint(0, 0)), m.view.viewport()->size()).contains(first));
  EXPECT_LT(first.top(), second.top());
  EXPECT_EQ(doc->childAt(second.center().x(), second.center().y()), doc->child(1));
}

// A link within the manual leads the keyboard to the part it points at; opened again, the manual
// starts at its beginning; Escape closes it.
TEST(ManualView, LinksLeadToTheirPartAndEscapeCloses) {
  SmallManual m;
  m.view.setSource(QUrl(QStringLiteral("#later")));
  EXPECT_EQ(m.Current(), QStringLiteral("Later"));
  m.view.setSource(QUrl::fromLocalFile(m.dir.filePath(QStringLiteral("MANUAL.html"))));
  EXPECT_EQ(m.view.current(), 0);
  EXPECT_EQ(m.view.verticalScrollBar()->value(), 0);
  m.Press(Qt::Key_Escape);
  EXPECT_FALSE(m.view.isVisible());
}

}  // namespace
}  // namespace brainspin

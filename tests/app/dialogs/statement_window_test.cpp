// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/statement_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTableWidget>
#include <QTextDocument>
#include <limits>

namespace brainspin::testing {
namespace {

Statement Sample() {
  Statement s;
  s.thisGame = {3, 30, 12.5, 0, 10, 0, {2, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}};
  s.allGames = {1200, 1234.5, 1300, 1000, 250, 2, {40, 3, 0, 0, 0, 9}, {30, 3, 0, 0, 0, 1}};
  s.categories = {"Science", "Geography", "History", "Arts & <Literature>", "Sport", "Nature"};
  s.slotAndTrivia = true;
  s.slotOnlyReturn = 0.893;
  s.everyAnswerRightReturn = 0.9712;
  return s;
}

// The table reads as the player expects: amounts with thousands separators, the return so far
// only once something was staked, the machine's return for the mode played first.
TEST(Statement, LinesForBothColumns) {
  Statement s = Sample();
  s.thisGame = PlayFigures{};
  s.allGames.bonusPaid = 200;  // of the 1,300 paid
  std::vector<std::string> rows;
  for (const StatementLine& line : StatementLines(s))
    rows.push_back(line.label + "|" + line.thisGame + "|" + line.allGames);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Spins|0|1,200",
                      "Credits staked|0.00|1,234.50",
                      "Paid out|0.00|1,300.00",
                      "Net|0.00|65.50",
                      "Borrowed|0.00|1,000.00",
                      "Return so far, bonus pools aside|-|89.10 %",
                      "Machine's return, Slot and Trivia, every answer right|97.12 %|97.12 %",
                      "Machine's return, Slot Only|89.30 %|89.30 %",
                      "Largest win|0.00|250.00",
                      "Bonus pools won|0|2",
                      "Paid from bonus pools|0.00|200.00",
                  }));
  s.allGames.paid = 0;
  EXPECT_EQ(StatementLines(s)[3].allGames, "-1,234.50");
  s.slotAndTrivia = false;
  EXPECT_EQ(StatementLines(s)[6].label, "Machine's return, Slot Only");
  // With no game set nothing is kept of all games, and the column says so.
  s.allGamesKept = false;
  const std::vector<StatementLine> none = StatementLines(s);
  EXPECT_EQ(none[0].allGames, "not kept without a game set");
  for (size_t i = 1; i < none.size(); ++i) EXPECT_EQ(none[i].allGames, "-") << none[i].label;
}

// The window shows the figures as a table (a category name is never markup), which assistive
// technology reads cell by cell with the row's and the column's headings, and describes each
// chart.
TEST(Statement, WindowShowsTheTableAndCharts) {
  StatementWindow window(nullptr, Sample());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Statement"));
  auto* table = window.findChild<QTableWidget*>(QStringLiteral("statementTable"));
  ASSERT_NE(table, nullptr);
  const std::vector<StatementLine> lines = StatementLines(Sample());
  ASSERT_EQ(table->rowCount(), static_cast<int>(lines.size()));
  ASSERT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("This game"));
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("All games with this set"));
  for (int row = 0; row < table->rowCount(); ++row) {
    const StatementLine& line = lines[static_cast<size_t>(row)];
    EXPECT_EQ(table->verticalHeaderItem(row)->text().toStdString(), line.label);
    EXPECT_EQ(table->item(row, 0)->text().toStdString(), line.thisGame);
    EXPECT_EQ(table->item(row, 1)->text().toStdString(), line.allGames);
    EXPECT_FALSE(table->item(row, 1)->flags() & Qt::ItemIsEditable);
  }
  window.show();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->tableInterface(), nullptr);
  EXPECT_EQ(a->tableInterface()->rowCount(), table->rowCount());
  EXPECT_EQ(a->tableInterface()->columnCount(), 2);
  QAccessibleInterface* staked = a->tableInterface()->cellAt(1, 1);
  ASSERT_NE(staked, nullptr);
  // Orca reads a cell's name alone as the keyboard moves down a column: the row's name is in it.
  EXPECT_EQ(staked->text(QAccessible::Name), QStringLiteral("Credits staked: 1,234.50"));
  // Tab leaves the table for Close; the arrows move within it.
  EXPECT_FALSE(table->tabKeyNavigation());
  const QList<QAccessibleInterface*> rowHeads = staked->tableCellInterface()->rowHeaderCells();
  const QList<QAccessibleInterface*> columnHeads = staked->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(rowHeads.size(), 1);
  ASSERT_EQ(columnHeads.size(), 1);
  EXPECT_EQ(rowHeads.front()->text(QAccessible::Name), QStringLiteral("Credits staked"));
  EXPECT_EQ(columnHeads.front()->text(QAccessible::Name), QStringLiteral("All games with this set"));
  // QAccessibleTableCell makes the header cells it returns afresh and leaves them to the caller.
  for (QAccessibleInterface* head : rowHeads + columnHeads) {
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
  auto* all = window.findChild<CategoryChart*>(QStringLiteral("allGamesChart"));
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->accessibleDescription().contains(QStringLiteral("Science: 40 asked, 30 right")));
  EXPECT_TRUE(all->accessibleDescription().contains(QStringLiteral("Arts & <Literature>: 0 asked, 0 right")));
  const QImage drawn = all->grab().toImage();
  EXPECT_FALSE(drawn.isNull());
}

// A category's name from the bank is text in the chart's description and tool tip: a "%1" or
// "%2" in it takes none of the figures, and markup in it is shown as written.
TEST(Statement, ChartNamesStayText) {
  const std::array<std::string, kCategoryCount> names = {
      "<b>Top</b> 100%1", "Sums %2 %L3", "Arts & <Literature>", "%n", "", "Nature"};
  PlayFigures figures;
  figures.asked = {40, 1234, 3, 0, 0, 9};
  figures.right = {30, 5, 3, 0, 0, 1};
  const CategoryChart chart(names, figures, nullptr);
  const QStringList lines = {QStringLiteral("<b>Top</b> 100%1: 40 asked, 30 right"),
                             QStringLiteral("Sums %2 %L3: 1,234 asked, 5 right"),
                             QStringLiteral("Arts & <Literature>: 3 asked, 3 right"),
                             QStringLiteral("%n: 0 asked, 0 right"),
                             QStringLiteral(": 0 asked, 0 right"),
                             QStringLiteral("Nature: 9 asked, 1 right")};
  EXPECT_EQ(chart.accessibleDescription().toStdString(), lines.join(QStringLiteral("; ")).toStdString());
  // What the tool tip shows, read as Qt reads it.
  QTextDocument shown;
  if (Qt::mightBeRichText(chart.toolTip())) {
    shown.setHtml(chart.toolTip());
  } else {
    shown.setPlainText(chart.toolTip());
  }
  EXPECT_EQ(shown.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')).toStdString(),
            lines.join(QLatin1Char('\n')).toStdString());
}

// A bar is the share of the most asked, within its box for any counts a record may hold.
TEST(Statement, BarsStayInTheirBoxes) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int kFull = CategoryChart::kBarWidth;
  const struct {
    int64_t count, most;
    int length;
  } cases[] = {{kMost, kMost, kFull},
               {kMost / 2, kMost, kFull / 2},
               {5, 10, kFull / 2},
               {0, 10, 0},
               {12, 10, kFull},
               {-3, 10, 0},
               {7, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CategoryChart::BarLength(c.count, c.most), c.length) << c.count << "/" << c.most;
}

}  // namespace
}  // namespace brainspin::testing

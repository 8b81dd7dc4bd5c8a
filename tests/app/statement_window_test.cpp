#include "app/dialogs/statement_window.h"

#include <gtest/gtest.h>

#include <QLabel>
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
  std::vector<std::string> rows;
  for (const StatementLine& line : StatementLines(s))
    rows.push_back(line.label + "|" + line.thisGame + "|" + line.allGames);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Spins|0|1200",
                      "Credits staked|0.00|1,234.50",
                      "Paid out|0.00|1,300.00",
                      "Net|0.00|65.50",
                      "Borrowed|0.00|1,000.00",
                      "Return so far|-|105.31 %",
                      "Machine's return, Slot and Trivia, every answer right|97.12 %|97.12 %",
                      "Machine's return, Slot Only|89.30 %|89.30 %",
                      "Largest win|0.00|250.00",
                      "Bonus pools won|0|2",
                  }));
  s.allGames.paid = 0;
  EXPECT_EQ(StatementLines(s)[3].allGames, "-1,234.50");
  s.slotAndTrivia = false;
  EXPECT_EQ(StatementLines(s)[6].label, "Machine's return, Slot Only");
}

// The window shows the table as plain text (a category name is never markup) and describes each
// chart to assistive technology.
TEST(Statement, WindowShowsTheTableAndCharts) {
  StatementWindow window(nullptr, Sample());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Statement"));
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    texts << label->text();
  }
  for (const char* expected : {"This game", "All games with this set", "Credits staked", "1,234.50", "97.12 %"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
  }
  auto* all = window.findChild<CategoryChart*>(QStringLiteral("allGamesChart"));
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->accessibleDescription().contains(QStringLiteral("Science: 40 asked, 30 right")));
  EXPECT_TRUE(all->accessibleDescription().contains(QStringLiteral("Arts & <Literature>: 0 asked, 0 right")));
  const QImage drawn = all->grab().toImage();
  EXPECT_FALSE(drawn.isNull());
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

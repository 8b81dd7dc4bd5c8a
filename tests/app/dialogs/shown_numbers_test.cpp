// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/shown_numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

#include "app/dialogs/statement.h"

namespace brainspin::testing {
namespace {

// QLocale() as the player's locale for the life of the object.
class PlayerLocale {
 public:
  explicit PlayerLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~PlayerLocale() { QLocale::setDefault(before_); }
  PlayerLocale(const PlayerLocale&) = delete;
  PlayerLocale& operator=(const PlayerLocale&) = delete;

 private:
  QLocale before_;
};

// Each figure is written as the player's language writes numbers: its decimal sign and its
// thousands separator (a narrow no-break space in French, a no-break space in Polish, which groups
// only from five digits).
TEST(ShownNumbers, InThePlayersLocale) {
  const QString nnbsp(QChar(0x202F));
  const QString nbsp(QChar(0x00A0));
  const struct {
    const char* locale;
    QString amount, spoken, whole, count, percent;
  } cases[] = {
      {"en_US", "1,234.50", "2.50", "1,250", "12,345", "89.29 %"},
      {"de_DE", "1.234,50", "2,50", "1.250", "12.345", "89,29 %"},
      {"fr_FR", "1" + nnbsp + "234,50", "2,50", "1" + nnbsp + "250", "12" + nnbsp + "345", "89,29 %"},
      {"pl_PL", "1234,50", "2,50", "1250", "12" + nbsp + "345", "89,29 %"},
      {"tr_TR", "1.234,50", "2,50", "1.250", "12.345", "89,29 %"},
  };
  for (const auto& c : cases) {
    const PlayerLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(ShownAmount(1234.5), c.amount) << c.locale;
    EXPECT_EQ(SpokenAmount(2.5), c.spoken) << c.locale;
    EXPECT_EQ(SpokenAmount(1250.001), c.whole) << c.locale;
    EXPECT_EQ(ShownCount(12345), c.count) << c.locale;
    EXPECT_EQ(ShownPercent(0.8929), c.percent) << c.locale;
  }
}

// A figure that is not a number reads as nothing rather than as garbage; the largest a figure can
// hold is written whole, its thousands grouped.
TEST(ShownNumbers, EdgesOfTheFigures) {
  const PlayerLocale locale(QStringLiteral("en_US"));
  for (const double odd : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(ShownAmount(odd), QStringLiteral("0.00")) << odd;
    EXPECT_EQ(SpokenAmount(odd), QStringLiteral("0")) << odd;
    EXPECT_EQ(ShownPercent(odd), QStringLiteral("0.00 %")) << odd;
  }
  EXPECT_EQ(ShownAmount(-1234.5), QStringLiteral("-1,234.50"));
  const QString largest = ShownAmount(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 309 + 102 + 3);  // 309 digits, a comma every three, ".00"
  EXPECT_TRUE(largest.endsWith(QStringLiteral(".00")));
}

// The Statement's figures in German: the same table, each figure in the German way.
TEST(ShownNumbers, StatementInGerman) {
  const PlayerLocale locale(QStringLiteral("de_DE"));
  Statement s;
  s.allGames = {1200, 1234.5, 1300, 1000, 250, 2, {}, {}, 200};
  s.allGamesKept = true;
  s.slotOnlyReturn = 0.893;
  const std::vector<StatementLine> lines = StatementLines(s);
  std::vector<std::string> all;
  for (const StatementLine& line : lines) all.push_back(line.allGames);
  EXPECT_EQ(all[0], "1.200");
  EXPECT_EQ(all[1], "1.234,50");
  EXPECT_EQ(all[3], "65,50");
  EXPECT_EQ(all[5], "89,10 %");
  EXPECT_EQ(all[6], "89,30 %");
}

}  // namespace
}  // namespace brainspin::testing

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "app/dialogs/statement.h"

namespace brainspin {

// The questions asked and answered right in each category, as bars: the whole bar the questions
// asked (scaled to the most asked in the column), its filled part those answered right.
class CategoryChart final : public QWidget {
 public:
  static constexpr int kBarWidth = 160;
  // The length of the bar of `count` questions where the most asked in the column is `most`:
  // within 0 and kBarWidth for any counts a record may hold (a hand-made one may claim more right
  // than asked, or more than any).
  static int BarLength(int64_t count, int64_t most);

  CategoryChart(const std::array<std::string, kCategoryCount>& names, const PlayFigures& figures,
                QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QString, kCategoryCount> names_;
  PlayFigures figures_;
};

// Bank > Statement: a modal window with the table and a chart for each column.
class StatementWindow final : public QDialog {
 public:
  StatementWindow(QWidget* parent, const Statement& statement);
};

}  // namespace brainspin

// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/statement_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/plain_text.h"
#include "app/dialogs/shown_numbers.h"

namespace brainspin {
namespace {

constexpr int kRowHeight = 18;
constexpr int kNameWidth = 130;

}  // namespace

CategoryChart::CategoryChart(const std::array<std::string, kCategoryCount>& names, const PlayFigures& figures,
                             QWidget* parent)
    : QWidget(parent), figures_(figures) {
  for (size_t c = 0; c < names.size(); ++c) names_[c] = OutsideText(names[c]);
  QStringList described;
  for (size_t c = 0; c < names.size(); ++c) {
    // Filled in one step: a name of the bank's that holds "%2" stays text, and takes no figure.
    //: A category's questions in the Statement: %1 its name, %L2 asked, %L3 answered right.
    described << QCoreApplication::translate("Statement", "%1: %L2 asked, %L3 right")
                     .arg(names_[c], ShownCount(figures.asked[c]), ShownCount(figures.right[c]));
  }
  setAccessibleName(QCoreApplication::translate("Statement", "Questions by category"));
  setAccessibleDescription(described.join(QStringLiteral("; ")));
  // Qt guesses whether a tool tip is rich text: this one is said to be, with the names escaped.
  setToolTip(Qt::convertFromPlainText(described.join(QLatin1Char('\n')), Qt::WhiteSpaceNormal));
}

int CategoryChart::BarLength(int64_t count, int64_t most) {
  // In floating point: counts as large as a record holds would overflow times the width.
  if (most <= 0) return 0;
  const double share = std::clamp(static_cast<double>(count) / static_cast<double>(most), 0.0, 1.0);
  return static_cast<int>(kBarWidth * share);
}

// The 70 is the 6-pixel gap plus the 64 pixels for the "right/asked" text, making 130 + 160 + 70 =
// 360 wide. The 4 is a 2-pixel margin above and below the rows.
QSize CategoryChart::sizeHint() const { return {kNameWidth + kBarWidth + 70, kRowHeight * kCategoryCount + 4}; }

void CategoryChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int64_t most = std::max<int64_t>(1, *std::max_element(figures_.asked.begin(), figures_.asked.end()));
  const QPalette& p = palette();
  for (size_t c = 0; c < kCategoryCount; ++c) {
    const int y = 2 + static_cast<int>(c) * kRowHeight;
    painter.setPen(p.color(QPalette::WindowText));
    painter.drawText(QRect(0, y, kNameWidth - 6, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(names_[c], Qt::ElideRight, kNameWidth - 6));
    const int asked = BarLength(figures_.asked[c], most);
    const int right = BarLength(figures_.right[c], most);
    const QRect bar(kNameWidth, y + 3, asked, kRowHeight - 6);
    painter.fillRect(QRect(kNameWidth, y + 3, kBarWidth, kRowHeight - 6), p.color(QPalette::Base));
    painter.fillRect(bar, p.color(QPalette::Mid));
    painter.fillRect(QRect(kNameWidth, y + 3, right, kRowHeight - 6), p.color(QPalette::Highlight));
    painter.drawText(QRect(kNameWidth + kBarWidth + 6, y, 64, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%L1/%L2").arg(figures_.right[c]).arg(figures_.asked[c]));
  }
}

StatementWindow::StatementWindow(QWidget* parent, const Statement& statement) : QDialog(parent) {
  setObjectName(QStringLiteral("Statement"));
  setWindowTitle(QCoreApplication::translate("Statement", "Statement"));
  auto* layout = new QVBoxLayout(this);
  const auto heading = [](const char* text) {
    auto* label = new QLabel;
    SetPlainText(*label, QCoreApplication::translate("Statement", text));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
  };
  // A table that assistive technology reads as one, each figure with its row's and its column's
  // heading; the player reads it and moves through it, but never edits it.
  const std::vector<StatementLine> lines = StatementLines(statement);
  auto* table = new QTableWidget(static_cast<int>(lines.size()), 2, this);
  table->setObjectName(QStringLiteral("statementTable"));
  table->setAccessibleName(QCoreApplication::translate("Statement", "Figures"));
  table->setHorizontalHeaderLabels({QCoreApplication::translate("Statement", "This game"),
                                    QCoreApplication::translate("Statement", "All games with this set")});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for Close; the arrows move within it.
  table->setTabKeyNavigation(false);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setShowGrid(false);
  table->setWordWrap(false);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const auto cell = [](const std::string& text, Qt::Alignment align) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
  };
  // A figure is read with its row's name ("Spins: 12"); the screen reader adds the column's
  // heading as the keyboard moves into another column.
  const auto figure = [&cell](const StatementLine& line, const std::string& value) {
    QTableWidgetItem* item = cell(value, Qt::AlignRight);
    //: A figure of Bank > Statement as a screen reader reads it: the row's name, then the figure.
    item->setData(Qt::AccessibleTextRole, QCoreApplication::translate("StatementWindow", "%1: %2")
                                              .arg(QString::fromStdString(line.label), QString::fromStdString(value)));
    return item;
  };
  for (size_t row = 0; row < lines.size(); ++row) {
    const auto r = static_cast<int>(row);
    table->setVerticalHeaderItem(r, cell(lines[row].label, Qt::AlignLeft));
    table->setItem(r, 0, figure(lines[row], lines[row].thisGame));
    table->setItem(r, 1, figure(lines[row], lines[row].allGames));
  }
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  layout->addWidget(table);
  auto* charts = new QGridLayout;
  charts->addWidget(heading(QT_TRANSLATE_NOOP("Statement", "Questions, this game")), 0, 0);
  charts->addWidget(heading(QT_TRANSLATE_NOOP("Statement", "Questions, all games")), 0, 1);
  auto* thisChart = new CategoryChart(statement.categories, statement.thisGame);
  thisChart->setObjectName(QStringLiteral("thisGameChart"));
  auto* allChart = new CategoryChart(statement.categories, statement.allGames);
  allChart->setObjectName(QStringLiteral("allGamesChart"));
  charts->addWidget(thisChart, 1, 0);
  charts->addWidget(allChart, 1, 1);
  layout->addLayout(charts);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace brainspin

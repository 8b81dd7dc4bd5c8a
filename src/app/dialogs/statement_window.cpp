#include "app/dialogs/statement_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/plain_text.h"

namespace brainspin {
namespace {

constexpr int kBarWidth = CategoryChart::kBarWidth;
constexpr int kRowHeight = 18;
constexpr int kNameWidth = 130;

}  // namespace

CategoryChart::CategoryChart(const std::array<std::string, kCategoryCount>& names, const PlayFigures& figures,
                             QWidget* parent)
    : QWidget(parent), figures_(figures) {
  for (size_t c = 0; c < names.size(); ++c) names_[c] = QString::fromStdString(names[c]);
  QStringList described;
  for (size_t c = 0; c < names.size(); ++c) {
    described << QStringLiteral("%1: %2 asked, %3 right").arg(names_[c]).arg(figures.asked[c]).arg(figures.right[c]);
  }
  setAccessibleName(QStringLiteral("Questions by category"));
  setAccessibleDescription(described.join(QStringLiteral("; ")));
  setToolTip(described.join(QLatin1Char('\n')));
}

int CategoryChart::BarLength(int64_t count, int64_t most) {
  // In floating point: counts as large as a record holds would overflow times the width.
  if (most <= 0) return 0;
  const double share = std::clamp(static_cast<double>(count) / static_cast<double>(most), 0.0, 1.0);
  return static_cast<int>(kBarWidth * share);
}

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
                     QStringLiteral("%1/%2").arg(figures_.right[c]).arg(figures_.asked[c]));
  }
}

StatementWindow::StatementWindow(QWidget* parent, const Statement& statement) : QDialog(parent) {
  setObjectName(QStringLiteral("Statement"));
  setWindowTitle(QStringLiteral("Statement"));
  auto* layout = new QVBoxLayout(this);
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(18);
  const auto plain = [](const std::string& text) {
    auto* label = new QLabel;
    SetPlainText(*label, QString::fromStdString(text));
    return label;
  };
  const auto heading = [&plain](const char* text) {
    QLabel* label = plain(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
  };
  table->addWidget(heading("This game"), 0, 1, Qt::AlignRight);
  table->addWidget(heading("All games with this set"), 0, 2, Qt::AlignRight);
  int row = 1;
  for (const StatementLine& line : StatementLines(statement)) {
    table->addWidget(plain(line.label), row, 0);
    table->addWidget(plain(line.thisGame), row, 1, Qt::AlignRight);
    table->addWidget(plain(line.allGames), row, 2, Qt::AlignRight);
    ++row;
  }
  layout->addLayout(table);
  auto* charts = new QGridLayout;
  charts->addWidget(heading("Questions, this game"), 0, 0);
  charts->addWidget(heading("Questions, all games"), 0, 1);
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

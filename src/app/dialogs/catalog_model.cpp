// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/catalog_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "app/dialogs/plain_text.h"
#include "app/dialogs/shown_numbers.h"

namespace brainspin {
namespace {

// Titles, names and faults as a bank gives them, control characters by their codes.
QString Utf8(const std::string& text) { return OutsideText(text); }

// The internal id of a set's own row; a row below set s carries s + 1.
constexpr quintptr kSetRow = 0;

}  // namespace

CatalogModel::CatalogModel(std::vector<GameSetEntry> sets, QObject* parent)
    : QAbstractItemModel(parent), sets_(std::move(sets)) {
  // Fewer sets than a batch are all read now. No row insertion is announced, since no view can be
  // attached during construction.
  const size_t first = std::min(kBatch, sets_.size());
  for (size_t i = 0; i < first; ++i) entries_.push_back(DescribeBank(sets_[i]));
}

bool CatalogModel::canFetchMore(const QModelIndex& parent) const {
  // Only the top level grows. The rows below a set are complete as soon as its entry is read.
  return !parent.isValid() && entries_.size() < sets_.size();
}

void CatalogModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  const size_t from = entries_.size();
  const size_t to = std::min(from + kBatch, sets_.size());
  // The last row is inclusive: with 20 sets and 8 read, rows 8 to 15 are announced. This must come
  // before entries_ grows, because rowCount() answers from its size.
  beginInsertRows({}, static_cast<int>(from), static_cast<int>(to - 1));
  for (size_t i = from; i < to; ++i) entries_.push_back(DescribeBank(sets_[i]));
  endInsertRows();
}

int CatalogModel::ChildCount(const CatalogEntry& entry) {
  // Categories count only when the header was read, so a bank may show its problem alone, or its
  // problem and its categories.
  return (entry.problem.empty() ? 0 : 1) + (entry.headerRead ? static_cast<int>(entry.categories.size()) : 0);
}

QModelIndex CatalogModel::index(int row, int column, const QModelIndex& parent) const {
  if (column < 0 || column >= 2 || row < 0) return {};
  if (!parent.isValid())
    return row < static_cast<int>(entries_.size()) ? createIndex(row, column, kSetRow) : QModelIndex();
  // The tree has two levels: a problem or category row has nothing below it.
  if (parent.internalId() != kSetRow) return {};
  const auto set = static_cast<size_t>(parent.row());
  if (row >= ChildCount(entries_[set])) return {};
  // The id is what leads back to the set: rows below set 2 carry 3, and parent() takes the 1 off
  // again. Without the added 1, the rows of set 0 would look like sets themselves.
  return createIndex(row, column, static_cast<quintptr>(set + 1));
}

QModelIndex CatalogModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == kSetRow) return {};
  // Parents are given in column 0, the only column in which rowCount() reports children.
  return createIndex(static_cast<int>(child.internalId() - 1), 0, kSetRow);
}

int CatalogModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(entries_.size());
  // Views expect children under the first column alone, so a set's count cell has none.
  if (parent.internalId() != kSetRow || parent.column() != 0) return 0;
  return ChildCount(entries_[static_cast<size_t>(parent.row())]);
}

int CatalogModel::columnCount(const QModelIndex& /*parent*/) const { return 2; }

QVariant CatalogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  if (index.internalId() == kSetRow) {
    const CatalogEntry& entry = entries_[static_cast<size_t>(index.row())];
    if (index.column() == 0) {
      if (!entry.titled) return Utf8(entry.title);  // the file name, as New Game shows it
      return Utf8(entry.title) + QStringLiteral("  [") + Utf8(entry.fileName) + QLatin1Char(']');
    }
    //: In the Catalog's column of question counts, for a bank that cannot be played.
    if (!entry.problem.empty()) return QCoreApplication::translate("Catalog", "damaged");
    // The set's own number is the sum over its categories.
    return ShownCount(std::accumulate(entry.counts.begin(), entry.counts.end(), 0));
  }
  const CatalogEntry& entry = entries_[static_cast<size_t>(index.internalId() - 1)];
  int row = index.row();
  // A problem takes row 0 and pushes the categories down by one, so row 3 is then category 2. Its
  // count cell stays empty. The order here must match what ChildCount() counts.
  if (!entry.problem.empty()) {
    if (row == 0) return index.column() == 0 ? QVariant(Utf8(entry.problem)) : QVariant();
    --row;
  }
  const auto category = static_cast<size_t>(row);
  return index.column() == 0 ? Utf8(entry.categories[category]) : ShownCount(entry.counts[category]);
}

QVariant CatalogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QCoreApplication::translate("Catalog", "Game set and categories");
  if (section == 1) return QCoreApplication::translate("Catalog", "Questions");
  return {};
}

}  // namespace brainspin

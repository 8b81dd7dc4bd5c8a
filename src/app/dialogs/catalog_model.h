// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <vector>

#include "trivia/game_set_catalog.h"

namespace brainspin {

// The catalogue as its tree shows it: a row per game set of File > New Game, in its order
// ("Title  [FILE.QBK]", or the file name alone for a bank without a title, and its number of
// questions, or "damaged"), and under it a row for its problem, if any, then a row per category
// with its number of questions. The banks' headers are read a batch at a time, as the view
// scrolls down to them, so a directory of hundreds of sets opens as fast as one of a few.
class CatalogModel final : public QAbstractItemModel {
 public:
  static constexpr size_t kBatch = 8;  // sets read at a time: rows enough to fill a view

  // The model of `sets` (gameSetList); the first batch is read now.
  explicit CatalogModel(std::vector<GameSetEntry> sets, QObject* parent = nullptr);

  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  // Every set, read or not yet.
  size_t setCount() const { return sets_.size(); }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  // A set's rows below it: its problem, then its categories.
  static int ChildCount(const CatalogEntry& entry);

  std::vector<GameSetEntry> sets_;
  std::vector<CatalogEntry> entries_;  // the first sets of sets_, read
};

}  // namespace brainspin

#pragma once
// The ranked sets as a table: one row per set, the columns of kRankingHeaders; each cell tells
// readers its column, the first cell the whole row with its rank.

#include <QAbstractTableModel>
#include <vector>

#include "core/ranking/best_sets.h"

namespace planetary {

class RankingModel : public QAbstractTableModel {
 public:
  explicit RankingModel(QObject* parent);
  // The sets in rank order: rows keep their place, only changed rows are signalled.
  void SetSets(std::vector<ranking::RankedSet> sets);
  const std::vector<ranking::RankedSet>& Sets() const { return sets_; }
  // The region's decimal separator, as the list's cells take it.
  char Separator() const { return separator_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ranking::RankedSet> sets_;
  char separator_;
};

}  // namespace planetary

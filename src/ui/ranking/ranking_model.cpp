// Cells, readouts and headers of the ranked sets.

#include "ui/ranking/ranking_model.h"

#include "core/ranking/ranking_text.h"
#include "ui/common/classic_controls.h"
#include "ui/design_window/solution_list_model.h"

namespace planetary {

RankingModel::RankingModel(QObject* parent)
    : QAbstractTableModel(parent), separator_(SolutionListModel::RegionalSeparator().toLatin1()) {}

void RankingModel::SetSets(std::vector<ranking::RankedSet> sets) {
  // Rows keep their place while the sets in them change, so the current row stays.
  const int before = rowCount(), after = static_cast<int>(sets.size());
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    sets_.resize(sets.size());
    endRemoveRows();
  }
  if (after > before) beginInsertRows({}, before, after - 1);
  sets_ = std::move(sets);
  if (after > before) endInsertRows();
  if (after > 0) emit dataChanged(index(0, 0), index(after - 1, ranking::kRankingColumns - 1));
}

int RankingModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(sets_.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ranking::kRankingColumns;
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ranking::RankedSet& set = sets_[static_cast<std::size_t>(index.row())];
  const int rank = index.row() + 1;
  if (role == Qt::DisplayRole)
    return FromUtf8(ranking::CellText(set, rank, index.column(), separator_));
  if (role == Qt::AccessibleTextRole) {
    if (index.column() == 0) return FromUtf8(ranking::RowReadout(set, rank, separator_));
    const auto header = ranking::kRankingHeaders[static_cast<std::size_t>(index.column())];
    return FromUtf8(std::string(header) + ", " +
                    ranking::CellText(set, rank, index.column(), separator_));
  }
  if (role == Qt::TextAlignmentRole && index.column() != 9) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ranking::kRankingColumns)
    return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return FromUtf8(ranking::kRankingHeaders[static_cast<std::size_t>(section)]);
  }
  return {};
}

}  // namespace planetary

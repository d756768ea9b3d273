// Cells, readouts and headers of the ranked sets.

#include "ui/ranking/ranking_model.h"

#include <algorithm>
#include <cmath>

#include "core/ranking/ranking_text.h"
#include "ui/common/classic_controls.h"
#include "ui/design_window/solution_list_model.h"

namespace planetary {
namespace {

// Equal figures, a figure without a value (NaN) equal to another without one.
bool Same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameFigures(const ranking::RankedSet& a, const ranking::RankedSet& b) {
  return a.row == b.row && Same(a.key, b.key) && a.z1 == b.z1 && a.zS == b.zS && a.z2 == b.z2 &&
         Same(a.x1, b.x1) && Same(a.xS, b.xS) && Same(a.x2, b.x2) && Same(a.aw, b.aw) &&
         Same(a.requiredWidth, b.requiredWidth) && Same(a.mass, b.mass) && a.weakest == b.weakest &&
         Same(a.weakestSafety, b.weakestSafety) && Same(a.weakestMargin, b.weakestMargin);
}

}  // namespace

RankingModel::RankingModel(QObject* parent)
    : QAbstractTableModel(parent), separator_(SolutionListModel::RegionalSeparator().toLatin1()) {}

void RankingModel::SetSets(std::vector<ranking::RankedSet> sets) {
  // Rows keep their place while the sets in them change, so that the current row stays, and
  // only the rows whose set or figures changed are drawn again.
  const int before = rowCount(), after = static_cast<int>(sets.size());
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    sets_.resize(sets.size());
    endRemoveRows();
  }
  int first = -1, last = -1;
  for (int i = 0; i < std::min(before, after); ++i) {
    if (SameFigures(sets_[static_cast<std::size_t>(i)], sets[static_cast<std::size_t>(i)])) {
      continue;
    }
    if (first < 0) first = i;
    last = i;
  }
  if (after > before) beginInsertRows({}, before, after - 1);
  sets_ = std::move(sets);
  if (after > before) endInsertRows();
  if (first >= 0) emit dataChanged(index(first, 0), index(last, ranking::kRankingColumns - 1));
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

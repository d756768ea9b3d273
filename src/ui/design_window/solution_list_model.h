#pragma once
// The results list over the design's solution records: cell texts are made from the record
// when the view asks for them, and rows the search appends are shown in batches. A row that
// fails an engineering check is marked (background, a sign in its first cell) and its tooltip
// lists every check; the checks run only for the rows the view asks for.

#include <QAbstractTableModel>
#include <QChar>

#include "core/tooth_design/solution_checks.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

class SolutionListModel : public QAbstractTableModel {
 public:
  // `separator`: decimal separator of the real columns (the user's regional one in the window).
  SolutionListModel(const ToothDesign& design, QChar separator, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Shows every row the design holds now, in one insertion.
  void Publish();
  // The design holds no rows any more.
  void Reset();

  // The regional decimal separator: the first character of the system locale's.
  static QChar RegionalSeparator();

 private:
  int DesignRows() const;
  QString Cell(const QModelIndex& index) const;
  QVariant CheckData(const QModelIndex& index, int role) const;

  const ToothDesign& design_;
  QChar separator_;
  char coreSeparator_;  // the separator the core writes; replaced when not ASCII
  int published_ = 0;
  mutable RowChecks checks_;
};

}  // namespace planetary

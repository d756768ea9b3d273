#pragma once
// The data sheet's table of name, value and unit rows as a reader finds it: column headers and
// cells only, no row headers (the table hides them) and no corner, and the current cell told as
// the arrow keys reach it.

#include <QTableWidget>

namespace planetary {

class SheetTable : public QTableWidget {
  Q_OBJECT
 public:
  SheetTable(int rows, int columns, QWidget* parent);

 protected:
  // Readers are told of the current cell by its place among the table's children; the
  // selection is whole rows and tells nothing of its own.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

}  // namespace planetary

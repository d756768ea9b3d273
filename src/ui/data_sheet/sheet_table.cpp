// The sheet's table over the accessible table of whole rows. The table view's own notices of
// the current and selected cells count its row headers among the cells: they are left out.

#include "ui/data_sheet/sheet_table.h"

#include <QAccessible>
#include <QHeaderView>

#include "ui/common/row_table_accessible.h"

namespace planetary {

SheetTable::SheetTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {
  ReadAsRowTable<SheetTable>();
}

void SheetTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (!hasFocus() || !current.isValid()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(RowTableChild(current.row(), current.column(), columnCount()));
  QAccessible::updateAccessibility(&event);
}

void SheetTable::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace planetary

#pragma once
// What a screen reader sees of a table of whole rows (the results list, the data sheet): a
// table whose column headers read their accessible text (or else their title), whose cells
// read theirs (or else their text) and name their column's header cell, a cell's accessible
// description as its description, and the current cell focused only while the view has the
// focus. No row headers and no corner: a table of this kind has none on the screen. The
// cells' interfaces are made when a reader asks for them.

#include <QAccessible>
#include <QObject>

class QAbstractItemView;
class QHeaderView;

namespace planetary {

// The interface of `view`, whose column headers are `header`; an accessibility factory returns
// it for the view's class.
QAccessibleInterface* MakeRowTableAccessible(QAbstractItemView* view, QHeaderView* header);

// The index of a cell among the table's children: the header cells (row -1) come first, then the
// cells row by row, of `columns` a row; -1 beyond the INT_MAX children an int counts, as a list
// of 2^31 - 1 rows has about nine times as many. The view tells readers of its current cell
// with it.
int RowTableChild(int row, int column, int columns);

// Installs, once, the factory that reads every `View` (a view with a horizontalHeader()) so.
template <class View>
void ReadAsRowTable() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
      auto* view = qobject_cast<View*>(object);
      return view != nullptr ? MakeRowTableAccessible(view, view->horizontalHeader()) : nullptr;
    });
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace planetary

#pragma once
// What a screen reader sees of the results list: a table whose column headers read the
// columns spelled out ("satellite teeth zS"), whose cells read their texts and name their
// column's header cell, the first cell of a row its verdict as its description, and the
// current cell focused only while the list has the focus. The cells' interfaces are made when
// a reader asks for them.

class QAccessibleInterface;
class QObject;
class QString;

namespace planetary {

// The accessibility factory of the results list (SolutionListView); nothing for other objects.
QAccessibleInterface* SolutionListAccessible(const QString& key, QObject* object);

// The index of a cell among the list table's children, the header cells (row -1) first, then
// the cells row by row, of `columns` a row; -1 beyond the INT_MAX children an int counts, as
// a list of 2^31 - 1 rows has about nine times as many.
int ListChildIndex(int row, int column, int columns);

}  // namespace planetary

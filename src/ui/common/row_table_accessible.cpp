// A table of whole rows as an accessible table over its view's model.

#include "ui/common/row_table_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <algorithm>
#include <climits>

namespace planetary {
namespace {

// The accessible text of a model's cell or header, or else its shown text.
QString Spoken(const QVariant& accessible, const QVariant& shown) {
  const QString text = accessible.toString();
  return text.isEmpty() ? shown.toString() : text;
}

// A header cell (row -1) or a table cell, read from the view's model when asked. A cell names
// its column's header cell, so that a reader says "sun gear teeth z1, 27" along a row.
class RowCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  RowCell(QAbstractItemView* view, QHeaderView* header, int row, int column)
      : view_(view), header_(header), row_(row), column_(column) {}

  bool isValid() const override {
    return view_ && view_->model() != nullptr && row_ < view_->model()->rowCount() &&
           column_ < view_->model()->columnCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface && row_ >= 0) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if ((t != QAccessible::Name && t != QAccessible::Description) || !isValid()) return {};
    const QAbstractItemModel* model = view_->model();
    if (row_ < 0) {
      if (t == QAccessible::Description) {
        return model->headerData(column_, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
      }
      return Spoken(model->headerData(column_, Qt::Horizontal, Qt::AccessibleTextRole),
                    model->headerData(column_, Qt::Horizontal, Qt::DisplayRole));
    }
    const QModelIndex index = model->index(row_, column_);
    if (t == QAccessible::Description) return index.data(Qt::AccessibleDescriptionRole).toString();
    return Spoken(index.data(Qt::AccessibleTextRole), index.data());
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    if (row_ < 0) {
      if (!header_) return {};
      const QPoint at = header_->mapToGlobal(QPoint(header_->sectionViewportPosition(column_), 0));
      return {at, QSize(header_->sectionSize(column_), header_->height())};
    }
    const QRect cell = view_->visualRect(view_->model()->index(row_, column_));
    return {view_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
  }
  QAccessible::Role role() const override {
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid() || row_ < 0) return state;
    const QModelIndex index = view_->model()->index(row_, column_);
    state.selectable = true;
    state.focusable = true;
    state.selected = view_->selectionModel()->isSelected(index);
    state.focused = view_->hasFocus() && view_->currentIndex() == index;
    return state;
  }

  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    // The table's first children are its header cells, one a column.
    QAccessibleInterface* table = parent();
    QAccessibleInterface* header = table != nullptr ? table->child(column_) : nullptr;
    if (header == nullptr) return {};
    return {header};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<QAbstractItemView> view_;
  QPointer<QHeaderView> header_;
  int row_, column_;
};

class RowTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  RowTable(QAbstractItemView* view, QHeaderView* header)
      : QAccessibleWidget(view, QAccessible::Table), header_(header) {}
  ~RowTable() override {
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The header cells, then the cells row by row, as many as an int counts.
  int childCount() const override {
    return static_cast<int>(std::min<qint64>(qint64{Columns()} * (qint64{Rows()} + 1), INT_MAX));
  }
  QAccessibleInterface* child(int index) const override {
    const int columns = Columns();
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    return Cell(index / columns - 1, index % columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
      if (QAccessible::accessibleInterface(it.value()) == child) {
        const auto [row, column] = Position(it.key());
        return RowTableChild(row, column, Columns());
      }
    }
    return -1;
  }

  // The current cell while the view has the focus.
  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = View()->currentIndex();
    if (!View()->hasFocus() || !current.isValid()) return nullptr;
    return Cell(current.row(), current.column());
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) return nullptr;
    return Cell(row, column);
  }
  int selectedCellCount() const override { return selectedRowCount() * Columns(); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows()) {
      for (int column = 0; column < Columns(); ++column) cells << Cell(row, column);
    }
    return cells;
  }
  QString columnDescription(int column) const override {
    const QAbstractItemModel* model = View()->model();
    return Spoken(model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole),
                  model->headerData(column, Qt::Horizontal, Qt::DisplayRole));
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return Columns(); }
  int rowCount() const override { return Rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    QList<int> rows;
    if (View()->selectionModel() == nullptr) return rows;
    for (const QModelIndex& index : View()->selectionModel()->selectedRows()) rows << index.row();
    return rows;
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override { return selectedRows().contains(row); }
  bool selectRow(int row) override {
    if (row < 0 || row >= Rows() || View()->selectionModel() == nullptr) return false;
    View()->selectionModel()->setCurrentIndex(
        View()->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
  }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
  int Rows() const { return View()->model() ? View()->model()->rowCount() : 0; }
  int Columns() const { return View()->model() ? View()->model()->columnCount() : 0; }
  static qint64 Key(int row, int column) { return (qint64{row} + 1) << 16 | column; }
  static std::pair<int, int> Position(qint64 key) {
    return {static_cast<int>((key >> 16) - 1), static_cast<int>(key & 0xffff)};
  }
  QAccessibleInterface* Cell(int row, int column) const {
    const qint64 key = Key(row, column);
    if (const auto it = cells_.constFind(key); it != cells_.cend()) {
      return QAccessible::accessibleInterface(it.value());
    }
    auto* cell = new RowCell(View(), header_, row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }

  QPointer<QHeaderView> header_;
  mutable QHash<qint64, QAccessible::Id> cells_;
};

}  // namespace

QAccessibleInterface* MakeRowTableAccessible(QAbstractItemView* view, QHeaderView* header) {
  return new RowTable(view, header);
}

int RowTableChild(int row, int column, int columns) {
  const qint64 index = (qint64{row} + 1) * columns + column;
  return index < INT_MAX ? static_cast<int>(index) : -1;
}

}  // namespace planetary

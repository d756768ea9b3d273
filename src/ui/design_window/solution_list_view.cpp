// Rows of one height, placed by arithmetic: the vertical scroll bar counts rows, the
// horizontal one pixels.

#include "ui/design_window/solution_list_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "ui/common/menu_key.h"
#include "ui/common/row_table_accessible.h"

namespace planetary {

SolutionListView::SolutionListView(QWidget* parent)
    : QAbstractItemView(parent), header_(new QHeaderView(Qt::Horizontal, this)) {
  ReadAsRowTable<SolutionListView>();
  header_->setObjectName("ListHeader");
  connect(header_, &QHeaderView::sectionResized, this, [this] {
    updateGeometries();
    viewport()->update();
  });
}

void SolutionListView::setModel(QAbstractItemModel* model) {
  QAbstractItemView::setModel(model);
  header_->setModel(model);
  updateGeometries();
}

void SolutionListView::SetRowHeight(int pixels) {
  rowHeight_ = std::max(1, pixels);
  updateGeometries();
  viewport()->update();
}

int SolutionListView::Rows() const {
  return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int SolutionListView::WholeRows() const {
  return std::max(1, viewport()->height() / rowHeight_);
}

int SolutionListView::RowAt(int y) const {
  if (y < 0) return -1;
  const int row = FirstRow() + y / rowHeight_;
  return row < Rows() ? row : -1;
}

void SolutionListView::selectRow(int row) {
  if (row < 0 || row >= Rows()) return;
  const QModelIndex index = model()->index(row, 0, rootIndex());
  selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QRect SolutionListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model()) return {};
  return {header_->sectionViewportPosition(index.column()), PixelsDown(index.row() - FirstRow()),
          header_->sectionSize(index.column()), rowHeight_};
}

void SolutionListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row(), first = FirstRow(), whole = WholeRows();
  int top = first;
  switch (hint) {
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - whole + 1;
      break;
    case PositionAtCenter:
      top = row - whole / 2;
      break;
    case EnsureVisible:
      if (row < first) top = row;
      if (row >= first + whole) top = row - whole + 1;
      break;
  }
  verticalScrollBar()->setValue(top);
  // The column too, when it lies outside the viewport.
  const int left = header_->sectionPosition(index.column());
  const int right = left + header_->sectionSize(index.column());
  QScrollBar* across = horizontalScrollBar();
  if (left < across->value()) {
    across->setValue(left);
  } else if (right > across->value() + viewport()->width()) {
    across->setValue(right - viewport()->width());
  }
}

QModelIndex SolutionListView::indexAt(const QPoint& point) const {
  const int row = RowAt(point.y());
  const int column = header_->logicalIndexAt(point.x());
  if (row < 0 || column < 0) return {};
  return model()->index(row, column, rootIndex());
}

void SolutionListView::keyPressEvent(QKeyEvent* event) {
  if (IsShiftF10(event) || event->key() == Qt::Key_Menu) {
    const QModelIndex current = currentIndex();
    const QPoint at = current.isValid() ? visualRect(current).center() : QPoint(0, 0);
    OpenMenuByKey(this, viewport()->mapTo(this, at));
    event->accept();
    return;
  }
  QAbstractItemView::keyPressEvent(event);
}

QModelIndex SolutionListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  // Without a current row every move but End starts at the first row, as the focus does.
  if (!current.isValid()) {
    return model()->index(action == MoveEnd ? rows - 1 : 0, 0, rootIndex());
  }
  int row = current.row();
  const int column = current.column();
  switch (action) {
    case MoveUp:
    case MovePrevious:
      --row;
      break;
    case MoveDown:
    case MoveNext:
      ++row;
      break;
    case MovePageUp:
      row -= WholeRows();
      break;
    case MovePageDown:
      row += WholeRows();
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = rows - 1;
      break;
    default:
      return current;
  }
  return model()->index(std::clamp(row, 0, rows - 1), column, rootIndex());
}

int SolutionListView::horizontalOffset() const {
  return horizontalScrollBar()->value();
}

int SolutionListView::verticalOffset() const {
  return PixelsDown(FirstRow());
}

int SolutionListView::PixelsDown(int rows) const {
  // A list of 2^31 rows spans far more pixels than an int holds: a row that far from the view
  // lies as far off as a rectangle can, no nearer.
  constexpr long long kFarthest = INT_MAX / 4;
  return static_cast<int>(
      std::clamp(static_cast<long long>(rows) * rowHeight_, -kFarthest, kFarthest));
}

void SolutionListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
  const int rows = Rows();
  if (rows == 0) return;
  const QRect area = rect.normalized();
  int top = RowAt(std::max(0, area.top()));
  int bottom = RowAt(std::max(0, area.bottom()));
  if (top < 0) return;
  if (bottom < 0) bottom = rows - 1;
  if (bottom < top) std::swap(top, bottom);
  const int lastColumn = model()->columnCount(rootIndex()) - 1;
  const QItemSelection selection(model()->index(top, 0, rootIndex()),
                                 model()->index(bottom, lastColumn, rootIndex()));
  selectionModel()->select(selection, flags);
}

QRegion SolutionListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int first = FirstRow(), last = first + WholeRows();
  for (const QItemSelectionRange& range : selection) {
    const int top = std::max(range.top(), first), bottom = std::min(range.bottom(), last);
    if (top > bottom) continue;
    region +=
        QRect(0, (top - first) * rowHeight_, viewport()->width(), (bottom - top + 1) * rowHeight_);
  }
  return region;
}

void SolutionListView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int rows = Rows();
  if (rows == 0 || model() == nullptr) return;
  const int columns = model()->columnCount(rootIndex());
  const int first = FirstRow();
  const int last = std::min(rows - 1, first + viewport()->height() / rowHeight_);
  const QColor grid(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
  const QModelIndex current = currentIndex();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  for (int row = first; row <= last; ++row) {
    const bool selected =
        selectionModel() != nullptr && selectionModel()->isRowSelected(row, rootIndex());
    for (int column = 0; column < columns; ++column) {
      const QModelIndex index = model()->index(row, column, rootIndex());
      QStyleOptionViewItem cell = option;
      cell.rect = visualRect(index).adjusted(0, 0, -1, -1);
      if (!cell.rect.intersects(event->rect())) continue;
      cell.state |= QStyle::State_Enabled;
      if (selected) cell.state |= QStyle::State_Selected;
      if (index == current && hasFocus()) cell.state |= QStyle::State_HasFocus;
      if (selected) painter.fillRect(cell.rect, cell.palette.brush(QPalette::Highlight));
      itemDelegateForIndex(index)->paint(&painter, cell, index);
      painter.setPen(grid);
      painter.drawLine(cell.rect.topRight() + QPoint(1, 0), cell.rect.bottomRight() + QPoint(1, 1));
      painter.drawLine(cell.rect.bottomLeft() + QPoint(0, 1),
                       cell.rect.bottomRight() + QPoint(1, 1));
    }
  }
}

void SolutionListView::updateGeometries() {
  const int headerHeight = header_->sizeHint().height();
  setViewportMargins(0, headerHeight, 0, 0);
  const QRect area = viewport()->geometry();
  header_->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
  header_->setOffset(horizontalScrollBar()->value());
  const int whole = WholeRows();
  verticalScrollBar()->setRange(0, std::max(0, Rows() - whole));
  verticalScrollBar()->setPageStep(whole);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setRange(0, std::max(0, header_->length() - area.width()));
  horizontalScrollBar()->setPageStep(area.width());
  horizontalScrollBar()->setSingleStep(20);
  QAbstractItemView::updateGeometries();
}

void SolutionListView::scrollContentsBy(int dx, int) {
  if (dx != 0) header_->setOffset(horizontalScrollBar()->value());
  viewport()->update();
}

void SolutionListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  updateGeometries();
}

void SolutionListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (!hasFocus() || !current.isValid()) return;
  // A cell beyond the children an index reaches leaves the event with the table, whose
  // focused child is still the cell.
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(RowTableChild(current.row(), current.column(), model()->columnCount(rootIndex())));
  NotifyReaders(event);
}

void SolutionListView::NotifyReaders(QAccessibleEvent& event) {
  QAccessible::updateAccessibility(&event);
}

}  // namespace planetary

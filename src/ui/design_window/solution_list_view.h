#pragma once
// The results list as a table of rows of one fixed height: it keeps nothing per row, so that
// appending rows costs time in proportion to the rows appended only, and a list of tens of
// millions of rows costs the view no memory. Whole rows are selected; the column headers are
// a horizontal QHeaderView.

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>

class QAccessibleEvent;

namespace planetary {

class SolutionListView : public QAbstractItemView {
  Q_OBJECT
 public:
  explicit SolutionListView(QWidget* parent = nullptr);

  QHeaderView* horizontalHeader() const { return header_; }
  void setModel(QAbstractItemModel* model) override;
  void SetRowHeight(int pixels);
  int RowHeight() const { return rowHeight_; }
  // Makes the row the current and only selected one.
  void selectRow(int row);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;

 protected:
  // Shift+F10 and the menu key open the list's menu at the current row.
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  // Readers follow the current cell while the list has the focus.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // Hands an event to the screen readers; a test's list keeps them instead.
  virtual void NotifyReaders(QAccessibleEvent& event);

 private:
  int Rows() const;
  int FirstRow() const { return verticalScrollBar()->value(); }
  // The height of `rows` rows in pixels, within what a rectangle's coordinates carry.
  int PixelsDown(int rows) const;
  // Rows that fit the viewport whole, at least one.
  int WholeRows() const;
  int RowAt(int y) const;

  QHeaderView* header_;
  int rowHeight_ = 20;
};

}  // namespace planetary

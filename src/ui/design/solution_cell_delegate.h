#pragma once
// Draws the cells of the results list: one line of text, highlighted when its row is selected.
// Lighter than the styled delegate, which matters when a search scrolls the list many times a
// second.

#include <QAbstractItemDelegate>

namespace planetary {

class SolutionCellDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace planetary

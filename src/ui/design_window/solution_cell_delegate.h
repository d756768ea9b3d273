#pragma once
// Draws the cells of the results list and of the ranked sets: one line of text, aligned as the
// model says, highlighted when its row is selected. Lighter than the styled delegate, which
// matters when a search scrolls the list or changes the ranking many times a second.

#include <QAbstractItemDelegate>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace planetary {

class SolutionCellDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // Shaping a cell's text costs more than drawing it, and the list repeats few texts (teeth,
  // round shifts, the deviations of one ratio): their laid-out forms are kept, up to kLayouts.
  static constexpr qsizetype kLayouts = 4096;
  const QStaticText& Layout(const QString& text, const QFont& font) const;
  mutable QHash<QString, QStaticText> layouts_;
  mutable QFont layoutFont_;
};

}  // namespace planetary

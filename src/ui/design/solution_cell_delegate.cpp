// Results list cells: text at the left with a small margin, in the list's font and colours;
// a check mark's tint behind the text and its sign at the cell's right end, where no cell text
// reaches.

#include "ui/design/solution_cell_delegate.h"

#include <QPainter>
#include <QPixmap>

namespace planetary {
namespace {

constexpr int kMargin = 3;  // between the grid line and the text [px]

}  // namespace

void SolutionCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  const bool selected = option.state & QStyle::State_Selected;
  if (selected) {
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  } else if (const QVariant tint = index.data(Qt::BackgroundRole); tint.isValid()) {
    painter->fillRect(option.rect, tint.value<QBrush>());
  }
  painter->setPen(
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  painter->drawText(option.rect.adjusted(kMargin, 0, -kMargin, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (const QVariant sign = index.data(Qt::DecorationRole); sign.isValid()) {
    const QPixmap pixmap = sign.value<QPixmap>();
    painter->drawPixmap(option.rect.right() - kMargin - pixmap.width() + 1,
                        option.rect.center().y() - pixmap.height() / 2, pixmap);
  }
}

QSize SolutionCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  return {option.fontMetrics.horizontalAdvance(text) + 2 * kMargin, option.fontMetrics.height()};
}

}  // namespace planetary

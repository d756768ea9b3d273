// Results list cells: text at the left (or at the right, as the model aligns it) with a small
// margin, in the list's font and colours; a check mark's tint behind the text and its sign at
// the cell's right end, where no cell text reaches.

#include "ui/design_window/solution_cell_delegate.h"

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
  const QStaticText& text = Layout(index.data(Qt::DisplayRole).toString(), option.font);
  const QRect area = option.rect.adjusted(kMargin, 0, -kMargin, 0);
  const QSizeF size = text.size();
  const bool right = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight;
  const double left = right && size.width() <= area.width()
                          ? area.left() + area.width() - size.width()
                          : area.left();
  const QPointF at(left, area.top() + (area.height() - size.height()) / 2);
  if (size.width() > area.width()) {
    // A text wider than its cell stays inside it.
    painter->save();
    painter->setClipRect(area);
    painter->drawStaticText(at, text);
    painter->restore();
  } else {
    painter->drawStaticText(at, text);
  }
  if (const QVariant sign = index.data(Qt::DecorationRole); sign.isValid()) {
    const QPixmap pixmap = sign.value<QPixmap>();
    painter->drawPixmap(option.rect.right() - kMargin - pixmap.width() + 1,
                        option.rect.center().y() - pixmap.height() / 2, pixmap);
  }
}

const QStaticText& SolutionCellDelegate::Layout(const QString& text, const QFont& font) const {
  if (font != layoutFont_ || layouts_.size() >= kLayouts) {
    layouts_.clear();
    layoutFont_ = font;
  }
  auto found = layouts_.find(text);
  if (found == layouts_.end()) {
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font);
    found = layouts_.insert(text, layout);
  }
  return *found;
}

QSize SolutionCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  return {option.fontMetrics.horizontalAdvance(text) + 2 * kMargin, option.fontMetrics.height()};
}

}  // namespace planetary

// Paint area that hands each repaint to its owner.

#include "ui/design_window/paint_box.h"

#include <QPainter>

namespace planetary {

PaintBox::PaintBox(std::function<void(QPainter&)> onPaint, QWidget* parent)
    : QWidget(parent), onPaint_(std::move(onPaint)) {}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (onPaint_) onPaint_(painter);
}

}  // namespace planetary

#pragma once
// A plain area whose whole content its owner paints (the sketch of the design window).

#include <QWidget>
#include <functional>

class QPainter;

namespace planetary {

class PaintBox : public QWidget {
 public:
  PaintBox(std::function<void(QPainter&)> onPaint, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(QPainter&)> onPaint_;
};

}  // namespace planetary

// Draws the schematic of the planetary gearbox for one picture number.
#include "ui/pictures/gearbox_picture.h"

#include <QPainter>

namespace planetary {

GearboxPicture::GearboxPicture(int picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setFixedSize(300, 300);
}

int GearboxPicture::picture() const {
  return picture_;
}

void GearboxPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  painter.setPen(QPen(QColor(255, 0, 0), 3));
  painter.drawLine(20, 150, 150, 150);
  painter.setPen(QPen(QColor(0, 128, 0), 3));
  painter.drawLine(150, 150, 280, 150);
  painter.setPen(QPen(QColor(0, 0, 255), 3));
  painter.drawRect(110, 60, 80, 180);
}

}  // namespace planetary

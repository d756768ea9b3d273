// The picture widget: paints the schematic of its arrangement, scaled by the painter so it
// stays sharp at any device pixel ratio.
#include "ui/pictures/gearbox_picture.h"

#include <QPainter>

#include "ui/pictures/gearbox_schematic.h"
#include "ui/pictures/picture_arrangement.h"

namespace planetary {

GearboxPicture::GearboxPicture(int picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  Q_ASSERT(picture >= 1 && picture <= 7);
  setFixedSize(static_cast<int>(GearboxSchematic::kSize),
               static_cast<int>(GearboxSchematic::kSize));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int GearboxPicture::picture() const {
  return picture_;
}

void GearboxPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  GearboxSchematic::Draw(painter, ArrangementOfPicture(picture_));
}

}  // namespace planetary

// Helpers for laying out the windows' controls.

#include "ui/common/classic_controls.h"

#include <QPalette>
#include <QWidget>

namespace planetary {

void MakeOpaque(QWidget* widget) {
  widget->setBackgroundRole(QPalette::Button);
  widget->setAutoFillBackground(true);
}

}  // namespace planetary

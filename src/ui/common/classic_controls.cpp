// Helpers for laying out the windows' controls.

#include "ui/common/classic_controls.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace planetary {

void MakeOpaque(QWidget* widget) {
  widget->setBackgroundRole(QPalette::Button);
  widget->setAutoFillBackground(true);
}

void SetWindowFont(QWidget* window, int pixels) {
  QFont font;
  font.setFamilies({"DejaVu Sans Condensed", "Sans Serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  window->setFont(font);
}

}  // namespace planetary

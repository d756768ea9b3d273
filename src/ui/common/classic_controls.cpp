// Helpers for laying out the windows' controls.

#include "ui/common/classic_controls.h"

#include <QFont>
#include <QPalette>
#include <QProgressBar>
#include <QWidget>

namespace planetary {

void MakeOpaque(QWidget* widget) {
  widget->setBackgroundRole(QPalette::Button);
  widget->setAutoFillBackground(true);
}

void SetBarValue(QProgressBar* bar, int value) {
  // With updates off the bar only takes the value; turning them on again asks for a paint.
  bar->setUpdatesEnabled(false);
  bar->setValue(value);
  bar->setUpdatesEnabled(true);
}

void SetWindowFont(QWidget* window, int pixels) {
  QFont font;
  font.setFamilies({"DejaVu Sans Condensed", "Sans Serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  window->setFont(font);
}

}  // namespace planetary

// The helpers that place the design window's controls.

#include "ui/design_window/t_form2_layout.h"

#include <algorithm>

#include "core/tooth_design/selection_readout.h"
#include "ui/common/classic_controls.h"

namespace planetary::design_window_layout {

QFont FontOf(const QFont& base, int pixels, bool bold) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void FitLabel(QLabel* label) {
  const int layoutWidth = label->property("layoutWidth").toInt();
  const int width = std::max(layoutWidth, label->fontMetrics().horizontalAdvance(label->text()));
  if (width != label->width()) label->resize(width, label->height());
}

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool ReadsOut(const QString& name) {
  return std::any_of(std::begin(kDesignReadLabels), std::end(kDesignReadLabels),
                     [&](DesignControl c) { return FromUtf8(ControlName(c)) == name; });
}

}  // namespace planetary::design_window_layout

#pragma once
// The widgets of a window's named controls, found by the names the calculations use.

#include <QWidget>
#include <array>
#include <cstddef>

#include "ui/common/classic_controls.h"

namespace planetary {

// `Control` is an enumeration of N controls with a ControlName(Control) that gives each
// control's objectName.
template <typename Control, std::size_t N>
class ControlTable {
 public:
  // Files the widget under the control whose name it carries, if any.
  void Register(QWidget* widget) {
    const QString name = widget->objectName();
    for (std::size_t i = 0; i < N; ++i) {
      if (FromUtf8(ControlName(static_cast<Control>(i))) == name) widgets_[i] = widget;
    }
  }

  QWidget* operator[](Control control) const { return widgets_[static_cast<std::size_t>(control)]; }

 private:
  std::array<QWidget*, N> widgets_{};
};

}  // namespace planetary

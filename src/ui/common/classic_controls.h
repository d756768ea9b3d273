#pragma once
// Small helpers both windows use to lay out their controls the way a classic toolkit does.

#include <QString>
#include <string_view>

class QWidget;

namespace planetary {

// The core's texts are UTF-8.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Controls that are separate windows in a classic toolkit paint their whole area, so that
// their own redraws (a blinking cursor, a typed key) do not repaint the window beneath them.
void MakeOpaque(QWidget* widget);

}  // namespace planetary

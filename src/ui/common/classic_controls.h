#pragma once
// Small helpers both windows use to lay out their controls the way a classic toolkit does.

#include <QColor>
#include <QString>
#include <string_view>

#include "core/gear/member_colours.h"

class QProgressBar;
class QWidget;

namespace planetary {

// The core's texts are UTF-8.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Controls that are separate windows in a classic toolkit paint their whole area, so that
// their own redraws (a blinking cursor, a typed key) do not repaint the window beneath them.
void MakeOpaque(QWidget* widget);

// A colour of the core (a member's, the sketch's) for the painter.
inline QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

// A progress bar's new value, drawn with the rest of its window: QProgressBar repaints itself at
// once whenever its value moves, which keeps the window thread from its events for a full
// paint each time.
void SetBarValue(QProgressBar* bar, int value);

// The face and pixel height of a window's own font, which its controls inherit.
void SetWindowFont(QWidget* window, int pixels);

}  // namespace planetary

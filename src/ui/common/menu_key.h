#pragma once
// Shift+F10 opens a control's context menu as the menu key does: on a keyboard without a menu
// key it is the only way to the menu. The menu opens at the control's text cursor, its current
// item or its middle.

class QKeyEvent;
class QPoint;
class QWidget;

namespace planetary {

bool IsShiftF10(const QKeyEvent* event);

// Sends `widget` the context-menu event of a key, the menu placed at `at` (widget coordinates).
void OpenMenuByKey(QWidget* widget, const QPoint& at);

// From now on Shift+F10 in `widget` opens its context menu.
void OpenMenuOnShiftF10(QWidget* widget);

}  // namespace planetary

// Shift+F10 as the menu key, through a filter that the control owns.

#include "ui/common/menu_key.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace planetary {
namespace {

QPoint MenuPlace(const QWidget* widget) {
  if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  }
  if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) {
      return view->viewport()->mapTo(view, view->visualRect(current).center());
    }
  }
  return widget->rect().center();
}

class ShiftF10Filter : public QObject {
 public:
  explicit ShiftF10Filter(QWidget* widget) : QObject(widget), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::KeyPress &&
        IsShiftF10(static_cast<QKeyEvent*>(event))) {
      OpenMenuByKey(widget_, MenuPlace(widget_));
      return true;
    }
    return false;
  }

 private:
  QWidget* widget_;
};

}  // namespace

bool IsShiftF10(const QKeyEvent* event) {
  return event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
}

void OpenMenuByKey(QWidget* widget, const QPoint& at) {
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &menu);
}

void OpenMenuOnShiftF10(QWidget* widget) {
  widget->installEventFilter(new ShiftF10Filter(widget));
}

}  // namespace planetary

// The main window's event routing: Enter and field exits, clicks, repaints and the buttons go
// to the power-flow operations; the accessible names and the speed fields' senses of rotation
// follow each operation.

#include "ui/main_window/t_form1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <cstdlib>

#include "core/power_flow/main_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/main_window/t_form1_layout.h"

namespace planetary {

using namespace main_window_layout;

void TForm1::Run(void (PowerFlow::*operation)()) {
  {
    const QScopedValueRollback<bool> guard(running_, true);
    (flow_.*operation)();
  }
  ShowReadouts();
  emit stateChanged();
}

void TForm1::RunField(void (PowerFlow::*event)(MainControl), int field) {
  static_assert(static_cast<int>(MainControl::Edit1) == 0 && kFieldCount == kEditFields);
  {
    const QScopedValueRollback<bool> guard(running_, true);
    (flow_.*event)(static_cast<MainControl>(field));
  }
  ShowReadouts();
  emit stateChanged();
}

void TForm1::ShowReadouts() {
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<MainControl>(i);
    SetReaderName(Widget(field), FromUtf8(FieldReadout(field, s_.Version)));
  }
  for (MainControl field : {MainControl::Edit4, MainControl::Edit5, MainControl::Edit6}) {
    QWidget* widget = Widget(field);
    const QString sense = FromUtf8(SenseReadout(field, s_.Version));
    if (widget->toolTip() != sense) widget->setToolTip(sense);
    if (widget->accessibleDescription() != sense) widget->setAccessibleDescription(sense);
  }
  for (auto image = static_cast<int>(MainControl::Image1);
       image <= static_cast<int>(MainControl::Image7); ++image) {
    const auto picture = static_cast<MainControl>(image);
    SetReaderName(Widget(picture), FromUtf8(PictureReadout(picture, s_.Version)));
  }
  for (MainControl label : kReadLabels) {
    SetReaderName(Widget(label), FromUtf8(LabelReadout(*this, label)));
  }
}

void TForm1::CopyValues() {
  QGuiApplication::clipboard()->setText(FromUtf8(CopiedValues(*this, s_.Version)));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    // The press has already asked for the focus. When a field still holds it, the field's
    // entry refused its text and took the focus back: as in the classic toolkit the click
    // then does nothing, so no choice changes and no window opens over a refused value.
    // (The window's focus child, not hasFocus(): that is false while the window is inactive.)
    const auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr && (button->focusPolicy() & Qt::ClickFocus) && focusWidget() != button &&
        FieldIndex(focusWidget()) >= 0) {
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    // Enter on a push button presses it, as Space does.
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  const int field = FieldIndex(watched);
  if (field >= 0 && fields_[static_cast<std::size_t>(field)]->isEnabled()) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        RunField(&PowerFlow::EnterField, field);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut && !running_) {
      // Focus that leaves with the window (a message box, another program) or for a popup
      // menu is no exit from the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        RunField(&PowerFlow::LeaveField, field);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::paintEvent(QPaintEvent*) {
  // The immediate redraw of a label from inside an operation only draws; the fields are
  // rewritten when the window paints of its own accord.
  if (painting_ || repainting_) return;
  {
    const QScopedValueRollback<bool> guard(painting_, true);
    flow_.FormPaint();
  }
  ShowReadouts();
}

void TForm1::Button1Click() {
  // Without an open design nothing is asked and nothing saved: the program's event loop ends
  // right after this event.
  if (mayEnd_ && !mayEnd_()) return;
  QCoreApplication::exit(EXIT_SUCCESS);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (mayEnd_ && !mayEnd_()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm1::RestoreState(const MainState& state) {
  {
    const QScopedValueRollback<bool> guard(running_, true);
    flow_.Restore(state);
  }
  ShowReadouts();
  emit stateChanged();
}

void TForm1::Button2Click() {
  if (!openDesign_) return;
  const std::optional<HandOver> handOver = openDesign_();
  if (!handOver) return;
  {
    const QScopedValueRollback<bool> guard(running_, true);
    flow_.AdoptDesign(*handOver);
  }
  ShowReadouts();
  emit stateChanged();
}

}  // namespace planetary

// The main window as the view the power-flow operations write to.

#include "ui/main_window/t_form1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>

#include "ui/common/classic_controls.h"

namespace planetary {

std::string TForm1::Text(MainControl control) const {
  const QWidget* widget = Widget(control);
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* field = qobject_cast<const QLineEdit*>(widget)) text = field->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) text = group->title();
  return text.toStdString();
}

void TForm1::SetText(MainControl control, std::string_view text) {
  QWidget* widget = Widget(control);
  const QString value = FromUtf8(text);
  // Writing the text a control already shows must not schedule a repaint: the paint handler
  // rewrites every field.
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text() == value) return;
    label->setText(value);
    FitLabel(label);
  } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    if (field->text() != value) field->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text() != value) button->setText(value);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    if (group->title() != value) group->setTitle(value);
  }
}

void TForm1::RepaintNow(MainControl control) {
  QWidget* widget = Widget(control);
  if (painting_ || !widget->isVisible()) return;
  const QScopedValueRollback<bool> guard(repainting_, true);
  widget->repaint();
}

void TForm1::ShowMessage(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TForm1::Focus(MainControl control) {
  if (!isActiveWindow()) activateWindow();
  Widget(control)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetVisible(MainControl control, bool visible) {
  Widget(control)->setVisible(visible);
}

void TForm1::SetEnabled(MainControl control, bool enabled) {
  Widget(control)->setEnabled(enabled);
}

void TForm1::SetReadOnly(MainControl control, bool readOnly) {
  if (auto* field = qobject_cast<QLineEdit*>(Widget(control))) field->setReadOnly(readOnly);
}

int TForm1::ItemIndex(MainControl group) const {
  const QButtonGroup* buttons = Buttons(group);
  return buttons != nullptr ? buttons->checkedId() : -1;
}

void TForm1::SetItemIndex(MainControl group, int index) {
  QButtonGroup* buttons = Buttons(group);
  if (buttons == nullptr) return;
  const QSignalBlocker blocker(buttons);
  if (QAbstractButton* item = buttons->button(index)) {
    item->setChecked(true);
  } else if (QAbstractButton* checked = buttons->checkedButton()) {
    buttons->setExclusive(false);
    checked->setChecked(false);
    buttons->setExclusive(true);
  }
}

void TForm1::SetItemEnabled(MainControl group, int index, bool enabled) {
  if (QButtonGroup* buttons = Buttons(group)) {
    if (QAbstractButton* item = buttons->button(index)) item->setEnabled(enabled);
  }
}

bool TForm1::Checked(MainControl box) const {
  const auto* check = qobject_cast<const QCheckBox*>(Widget(box));
  return check != nullptr && check->isChecked();
}

void TForm1::SetChecked(MainControl box, bool checked) {
  if (auto* check = qobject_cast<QCheckBox*>(Widget(box))) {
    const QSignalBlocker blocker(check);
    check->setChecked(checked);
  }
}

bool TForm1::Enabled(MainControl control) const {
  return Widget(control)->isEnabled();
}

}  // namespace planetary

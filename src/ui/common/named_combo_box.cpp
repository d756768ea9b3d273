// The drop-down list's accessible interface: its name, its choice as value, its list of choices
// as its child, opened by the reader's action.

#include "ui/common/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace planetary {
namespace {

class NamedComboAccessible : public QAccessibleWidget {
 public:
  explicit NamedComboAccessible(NamedComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    return state;
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Box()->view() ? 0 : -1;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) Box()->showPopup();
  }

 private:
  NamedComboBox* Box() const { return static_cast<NamedComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboFactory(const QString&, QObject* object) {
  auto* box = qobject_cast<NamedComboBox*>(object);
  return box != nullptr ? new NamedComboAccessible(box) : nullptr;
}

}  // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
  static const bool readable = [] {
    QAccessible::installFactory(NamedComboFactory);
    return true;
  }();
  Q_UNUSED(readable);
}

}  // namespace planetary

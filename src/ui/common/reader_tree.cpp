// The accessible interface of widgets with a role of their own and fragments among their
// children, installed through an interface factory the first time a role is given.

#include "ui/common/reader_tree.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace planetary {
namespace {

constexpr const char* kFragment = "readerFragment";
constexpr const char* kRole = "readerRole";

bool HiddenFromReaders(const QObject* object) {
  return object != nullptr && object->property(kFragment).toBool();
}

class ReaderWidget : public QAccessibleWidget {
 public:
  ReaderWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override { return Children().value(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    const int count = QAccessibleWidget::childCount();
    for (int i = 0; i < count; ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && !HiddenFromReaders(child->object())) children.append(child);
    }
    return children;
  }
};

QAccessibleInterface* ReaderInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant role = widget->property(kRole);
  if (!role.isValid()) return nullptr;
  return new ReaderWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void HideFromReaders(QWidget* fragment) {
  fragment->setProperty(kFragment, true);
}

void SetReaderRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(ReaderInterface);
    return true;
  }();
  Q_UNUSED(installed);
  widget->setProperty(kRole, static_cast<int>(role));
  // An interface the toolkit made before (setting a name or title makes one) would stay cached
  // for the widget's life: replace it by one with the role.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
  if (made != nullptr && dynamic_cast<ReaderWidget*>(made) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

void SetReaderName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace planetary

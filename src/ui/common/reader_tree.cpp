// The accessible interface of widgets with a role of their own and fragments among their
// children, installed through an interface factory the first time a role is given. Its
// children are the shown controls in reading order.

#include "ui/common/reader_tree.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>

namespace planetary {
namespace {

constexpr const char* kFragment = "readerFragment";
constexpr const char* kRole = "readerRole";
constexpr const char* kPassThrough = "readerPassThrough";

bool HiddenFromReaders(const QObject* object) {
  return object != nullptr && object->property(kFragment).toBool();
}

bool PassesToReaders(const QObject* object) {
  return object != nullptr && object->property(kPassThrough).toBool();
}

// The nodes with a role of their own below a container that readers do not see.
void AppendPassedOn(QAccessibleInterface* container, QList<QAccessibleInterface*>& children) {
  for (int i = 0; i < container->childCount(); ++i) {
    QAccessibleInterface* child = container->child(i);
    if (child == nullptr) continue;
    if (PassesToReaders(child->object())) {
      AppendPassedOn(child, children);
    } else if (child->object() != nullptr && child->object()->property(kRole).isValid()) {
      children.append(child);
    }
  }
}

// The reading order of `children`: none after one that lies wholly below it or, in the same
// band, wholly right of it; among those free to come next, the topmost, then the leftmost.
void SortForReading(QList<QAccessibleInterface*>& children) {
  QList<QAccessibleInterface*> left = children;
  children.clear();
  const auto key = [](const QAccessibleInterface* child) {
    const QRect r = child->rect();
    return std::pair(r.top(), r.left());
  };
  while (!left.isEmpty()) {
    qsizetype next = -1;
    for (qsizetype i = 0; i < left.size(); ++i) {
      const QRect here = left[i]->rect();
      const bool free = std::none_of(left.cbegin(), left.cend(), [&](const auto* other) {
        return other != left[i] && ReadBefore(other->rect(), here);
      });
      if (free && (next < 0 || key(left[i]) < key(left[next]))) next = i;
    }
    // Controls that overlap so that each comes before another: the topmost first.
    if (next < 0) {
      next = std::min_element(left.cbegin(), left.cend(),
                              [&](const auto* a, const auto* b) { return key(a) < key(b); }) -
             left.cbegin();
    }
    children.append(left.takeAt(next));
  }
}

class ReaderWidget : public QAccessibleWidget {
 public:
  ReaderWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAccessibleInterface* parent() const override {
    QWidget* above = widget()->isWindow() ? nullptr : widget()->parentWidget();
    while (above != nullptr && PassesToReaders(above)) above = above->parentWidget();
    return above != nullptr ? QAccessible::queryAccessibleInterface(above)
                            : QAccessibleWidget::parent();
  }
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
      if (child == nullptr || HiddenFromReaders(child->object())) continue;
      if (PassesToReaders(child->object())) {
        AppendPassedOn(child, children);
        continue;
      }
      // A hidden control is not in the tree: readers list it otherwise, at a size of 0 × 0.
      const auto* control = qobject_cast<const QWidget*>(child->object());
      if (control != nullptr && control->isHidden()) continue;
      children.append(child);
    }
    SortForReading(children);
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

bool ReadBefore(const QRect& a, const QRect& b) {
  if (a.bottom() < b.top()) return true;
  // On the same lines: they overlap by half the lower one's height or more.
  const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  const bool sameLines = 2 * overlap >= std::min(a.height(), b.height());
  return sameLines && a.right() < b.left();
}

void HideFromReaders(QWidget* fragment) {
  fragment->setProperty(kFragment, true);
}

void PassToReaders(QWidget* container) {
  container->setProperty(kPassThrough, true);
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

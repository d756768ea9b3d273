// The notice of a selection.

#include "ui/design_window/selection_notice.h"

#include "ui/common/reader_tree.h"

namespace planetary {

SelectionNotice::SelectionNotice(QWidget* parent) : QLabel(parent) {
  setObjectName("SelectionNotice");
  SetReaderRole(this, QAccessible::Notification);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void SelectionNotice::Announce(const QString& message) {
  // Hidden first, so that the same message shown again is spoken again.
  hide();
  setAccessibleName(message);
  show();
}

void SelectionNotice::Clear() {
  hide();
  setAccessibleName({});
}

}  // namespace planetary

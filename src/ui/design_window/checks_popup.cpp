// The check list popup: its lines are the row's tooltip, one item each.

#include "ui/design_window/checks_popup.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include "ui/common/reader_tree.h"
#include "ui/design_window/solution_list_view.h"

namespace planetary {
namespace {

// A frameless tool window rather than a popup: readers list the popups of an application
// nowhere, so a reader's review of its windows would not find the checks. It closes as a popup
// does when another window takes the activation.
class ChecksPopup : public QFrame {
 public:
  explicit ChecksPopup(QWidget* parent)
      : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint), owner_(parent->window()) {
    setObjectName(kChecksPopupName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    SetReaderRole(this, QAccessible::Dialog);
    lines_ = new QListWidget(this);
    lines_->setObjectName("ChecksLines");
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setFrameStyle(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(lines_);
    lines_->installEventFilter(this);
  }

  void Fill(const QString& title, const QString& verdict, const QStringList& lines) {
    setAccessibleName(title);
    setAccessibleDescription(verdict);
    lines_->setAccessibleName(title);
    lines_->setAccessibleDescription(verdict);
    lines_->addItems(lines);
    lines_->setCurrentRow(0);
    const int width = lines_->sizeHintForColumn(0) + 2 * lines_->frameWidth() + 12;
    const int height = lines_->sizeHintForRow(0) * static_cast<int>(lines.size()) + 8;
    resize(width, height);
  }

  void Open(const QPoint& at) {
    move(at);
    show();
    activateWindow();
    lines_->setFocus(Qt::PopupFocusReason);
  }

 protected:
  void changeEvent(QEvent* event) override {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) close();
  }
  void closeEvent(QCloseEvent* event) override {
    QFrame::closeEvent(event);
    // Back to the list, where the checks were opened from.
    if (owner_ != nullptr && owner_->isVisible()) owner_->activateWindow();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Enter closes it as Escape does: there is nothing to choose.
    if (watched == lines_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        close();
        return true;
      }
    }
    return QFrame::eventFilter(watched, event);
  }

 private:
  QListWidget* lines_;
  QPointer<QWidget> owner_;  // the design window
};

}  // namespace

void OpenChecksPopup(SolutionListView* list) {
  // The current row; the selected one while the list's menu has taken the focus.
  QModelIndex current = list->currentIndex();
  if (!current.isValid() && list->selectionModel()->hasSelection()) {
    current = list->selectionModel()->selectedRows().front();
  }
  if (!current.isValid()) return;
  const QModelIndex first = current.sibling(current.row(), 0);
  const QString tooltip = first.data(Qt::ToolTipRole).toString();
  if (tooltip.isEmpty()) return;
  auto* popup = new ChecksPopup(list);
  const auto text = [&](int column) {
    return current.sibling(current.row(), column).data().toString();
  };
  popup->Fill(QString("Checks of row %1: z1 = %2, zS = %3, z2 = %4")
                  .arg(current.row() + 1)
                  .arg(text(0), text(1), text(2)),
              first.data(Qt::AccessibleDescriptionRole).toString(), tooltip.split('\n'));
  const QRect place = list->visualRect(first);
  popup->Open(list->viewport()->mapToGlobal(place.bottomLeft() + QPoint(0, 1)));
}

}  // namespace planetary

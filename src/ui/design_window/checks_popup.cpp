// The check list popup: its lines are the row's tooltip, one item each, within the screen.

#include "ui/design_window/checks_popup.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/common/reader_tree.h"
#include "ui/common/window_fit.h"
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
  }

  // Below the row at `anchor` (global), or above it, within the available area of its screen;
  // a list too long for the area scrolls, its scroll bar beside the lines, not over them.
  void Open(const QRect& anchor) {
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr) screen = this->screen();
    const QRect available = screen->availableGeometry();
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * (frameWidth() + lines_->frameWidth());
    int rows = 0;
    for (int row = 0; row < lines_->count(); ++row) rows += lines_->sizeHintForRow(row);
    QSize wanted(lines_->sizeHintForColumn(0) + frame + margins.left() + margins.right(),
                 rows + frame + margins.top() + margins.bottom());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (wanted.height() > available.height()) wanted.rwidth() += bar;
    if (wanted.width() > available.width()) wanted.rheight() += bar;
    const QRect place = PopupPlace(anchor, wanted, available);
    setGeometry(place);
    show();
    activateWindow();
    lines_->setFocus(Qt::PopupFocusReason);
    lines_->scrollToItem(lines_->currentItem());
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
  const QRect row = list->visualRect(first);
  popup->Open(QRect(list->viewport()->mapToGlobal(row.topLeft()), row.size()));
}

}  // namespace planetary

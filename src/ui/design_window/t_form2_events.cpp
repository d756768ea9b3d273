// The design window's event routing: keys, field exits, clicks, the list's events and its
// copies go to the design calculations, one handler at a time, and so do the steps of a running
// search; the rows a search lists are shown in batches.

#include "ui/design_window/t_form2.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "core/tooth_design/selection_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/paint_box.h"
#include "ui/design_window/sketch_painter.h"
#include "ui/design_window/solution_cell_delegate.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2_layout.h"

namespace planetary {

using namespace design_window_layout;
using C = DesignControl;

template <typename Handler>
void TForm2::Handle(Handler handler) {
  const bool searching = design_.SearchUnderWay();
  {
    const HandlerGuard::Scope scope(handlers_);
    handler();
  }
  if (searching && !design_.SearchUnderWay()) emit searchEnded();
  // A step that came while the handler showed a message follows now.
  if (stepWaits_ && !handlers_.Busy()) {
    stepWaits_ = false;
    ScheduleSearchStep();
  }
  emit changed();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  const int field = FieldIndex(watched);
  if (field >= 0) {
    const auto control = static_cast<C>(field);
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      Handle([&] { design_.FormKeyPress(control, kEnterKey); });
      return true;
    }
    if (event->type() == QEvent::FocusOut && !focusing_) {
      // Focus that leaves with the window (a message box, another program) or for a popup
      // menu is no exit from the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        Handle([&] { design_.EditExit(control); });
      }
    }
  } else if (watched == list_) {
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      Handle([this] {
        design_.FormKeyPress(C::ListView1, kEnterKey);
        design_.ListView1KeyPress(kEnterKey);
      });
      return true;
    }
    // Ctrl+C copies the selected row, not the one cell the list would copy by itself (the key
    // arrives here only when the "Copy" entry is disabled: no row is selected).
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      CopySelectedRow();
      return true;
    }
    // The current row shows as focused only while the list has the focus: readers take a
    // focused cell for the place of the focus. A second focus loss (a popup closing into a
    // window that is hidden) finds no current row and keeps the one kept; without it the list
    // would take its second row on the focus. The row comes back where the list stands, so
    // that a click that brought the focus selects the row it was aimed at.
    if (event->type() == QEvent::FocusOut) {
      const QModelIndex current = list_->selectionModel()->currentIndex();
      if (current.isValid()) leftRow_ = current;
      list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    } else if (event->type() == QEvent::FocusIn && leftRow_.isValid()) {
      const bool scrolls = list_->hasAutoScroll();
      list_->setAutoScroll(false);
      list_->selectionModel()->setCurrentIndex(leftRow_, QItemSelectionModel::NoUpdate);
      list_->setAutoScroll(scrolls);
      leftRow_ = QPersistentModelIndex();
    }
  } else if (list_ != nullptr && watched == list_->viewport()) {
    // Also a double click beside the rows: it acts on the row selected before.
    if (event->type() == QEvent::MouseButtonDblClick)
      Handle([this] { design_.ListView1DblClick(); });
  }
  return QDialog::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring a minimised window is no new showing.
  if (!event->spontaneous()) Handle([this] { design_.FormShow(); });
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // The window is left by its buttons and its close box only, not by Escape.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  // Enter on a button presses it, as Space does.
  if (IsEnter(event)) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
      button->click();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  Handle([this] { design_.FormClose(); });
  PublishRows();
  QDialog::closeEvent(event);
}

void TForm2::RestoreDesign(const DesignInputs& inputs,
                           const std::optional<SavedSelection>& selection,
                           const std::optional<data_sheet::SheetInputs>& sheet) {
  sheetInputs_ = sheet;
  if (dataSheet_ != nullptr) dataSheet_->SetInputs(sheet);
  // The selection made again tells the sheet, which then rates it with these inputs.
  Handle([&] { design_.Restore(inputs, selection); });
  PublishRows();
}

void TForm2::Click(void (ToothDesign::*operation)()) {
  Handle([this, operation] { (design_.*operation)(); });
  PublishRows();
}

bool TForm2::WaitForSearch(int timeoutMs) {
  if (!design_.SearchUnderWay()) return true;
  QEventLoop loop;
  connect(this, &TForm2::searchEnded, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return !design_.SearchUnderWay();
}

void TForm2::ScheduleSearchStep() {
  // Queued behind the events posted so far, a step never overtakes them: the window answers
  // within one step.
  if (stepQueued_) return;
  stepQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        stepQueued_ = false;
        RunSearchStep();
      },
      Qt::QueuedConnection);
}

void TForm2::RunSearchStep() {
  if (handlers_.Busy()) {
    stepWaits_ = true;
    return;
  }
  ++searchSteps_;
  Handle([this] { design_.SearchStep(); });
  if (!design_.SearchUnderWay() ||
      std::chrono::steady_clock::now() - published_ >= kSearchRefresh) {
    PublishRows();
  }
}

void TForm2::PublishRows() {
  published_ = std::chrono::steady_clock::now();
  rowsTimer_.stop();
  ShowStatus();
  model_->Publish();
  if (scrollPending_) {
    scrollPending_ = false;
    list_->scrollToBottom();
  }
}

void TForm2::PaintBox1Paint(QPainter& canvas) {
  const QRect area = sketchBitmap_.rect();
  if (sketchWhite_) {
    canvas.fillRect(area, Qt::white);
    return;
  }
  const std::optional<Sketch> sketch = design_.PaintBox1Paint();
  if (!sketch) return;
  PaintSketch(sketchBitmap_, *sketch);
  canvas.drawImage(0, 0, sketchBitmap_);
}

std::string TForm2::Text(DesignControl control) const {
  if (control == C::Label39) return statusText_;
  const QWidget* widget = Widget(control);
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* field = qobject_cast<const QLineEdit*>(widget)) text = field->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  return text.toStdString();
}

void TForm2::ShowStatus() {
  if (!statusPending_) return;
  statusPending_ = false;
  const QString text = FromUtf8(statusText_);
  if (status_->text() == text) return;
  status_->setText(text);
  FitLabel(status_);
  SetReaderName(status_, FromUtf8(StatusReadout(statusText_)));
  PlaceProgress();
  PlaceCopyStatus();
}

void TForm2::EnableCopies() {
  copyRow_->setEnabled(list_->selectionModel()->hasSelection());
  copyAllRows_->setEnabled(model_->rowCount() > 0);
}

void TForm2::CopySelectedRow() {
  const std::optional<std::size_t> row = SelectedRow();
  if (!row) return;
  rowsCopy_.Start(*row, 1, SolutionListModel::RegionalSeparator());
}

void TForm2::CopyAllRows() {
  // The rows the search has listed so far, also those the list shows at its next update.
  rowsCopy_.Start(0, design_.SolutionRows(), SolutionListModel::RegionalSeparator());
}

void TForm2::CopySelection() {
  const std::optional<Selection>& shown = design_.Selected();
  if (!shown) return;
  QGuiApplication::clipboard()->setText(FromUtf8(SelectionLines(*shown)));
  ShowCopyStatus(std::string(kCopiedSelectionText));
}

void TForm2::ShowCopyStatus(const std::string& text) {
  copyStatus_->setText(FromUtf8(text));
  copyStatus_->setAccessibleName(copyStatus_->text());
  copyStatus_->setVisible(!text.empty());
  PlaceCopyStatus();
  // The list repaints seldom while a search runs; the progress of a copy shows at once.
  if (copyStatus_->isVisible()) copyStatus_->repaint();
}

void TForm2::PlaceCopyStatus() {
  // Beside the status label, which keeps its own texts; above it where a long status ("The
  // list is full: …") leaves no room beside it in the window.
  const int width = copyStatus_->fontMetrics().horizontalAdvance(copyStatus_->text());
  QPoint at(status_->x(), status_->y() + kCopyStatusRaise);
  if (!status_->text().isEmpty()) {
    // Past the progress of a running search too.
    const QWidget* last = timeLeft_->isVisible() ? timeLeft_ : status_;
    at.setX(last->geometry().right() + kCopyStatusGap);
    if (at.x() + width > kClientSize.width()) at = {status_->x(), status_->y() - kCopyStatusAbove};
  }
  copyStatus_->setGeometry(at.x(), at.y(), width, kCopyStatusHeight);
}

}  // namespace planetary

// The design window as the view the design calculations write to.

#include "ui/design_window/t_form2.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QStringList>

#include "core/tooth_design/search_progress.h"
#include "core/tooth_design/selection_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/design_window/paint_box.h"
#include "ui/design_window/selection_notice.h"
#include "ui/design_window/sketch_painter.h"
#include "ui/design_window/solution_cell_delegate.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2_layout.h"

namespace planetary {

using namespace design_window_layout;
using C = DesignControl;

void TForm2::SetText(DesignControl control, std::string_view text) {
  if (control == C::Label39) {
    // A search writes the count at its steps; the label shows it with the rows.
    statusText_ = text;
    statusPending_ = true;
    if (!design_.SearchUnderWay()) ShowStatus();
    return;
  }
  QWidget* widget = Widget(control);
  const QString value = FromUtf8(text);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text() == value) return;
    label->setText(value);
    FitLabel(label);
    const std::string readout = SelectionReadout(control, text);
    if (!readout.empty()) {
      SetReaderName(label, FromUtf8(readout));
      copySelection_->setEnabled(design_.Selected().has_value());
    }
  } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    if (field->text() != value) field->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text() == value) return;
    button->setText(value);
    button->setAccessibleName(value);
  }
}

void TForm2::RepaintNow(DesignControl control) {
  if (control == C::Label39) ShowStatus();
  QWidget* widget = Widget(control);
  if (widget->isVisible()) widget->repaint();
}

void TForm2::SetStatusStyle(StatusStyle style) {
  status_->setFont(FontOf(font(), kControlFontPixels, true));
  // The window paints in the button-face role, so its labels draw in ButtonText.
  const QColor ink = style == StatusStyle::Progress ? QColor(255, 0, 0) : QColor(0, 0, 0);
  QPalette palette = status_->palette();
  palette.setColor(QPalette::WindowText, ink);
  palette.setColor(QPalette::ButtonText, ink);
  status_->setPalette(palette);
  FitLabel(status_);
  PlaceProgress();
}

void TForm2::ShowMessage(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TForm2::Focus(DesignControl control) {
  const QScopedValueRollback<bool> guard(focusing_, true);
  if (isVisible() && !isActiveWindow()) activateWindow();
  Widget(control)->setFocus(Qt::OtherFocusReason);
}

void TForm2::RowsAppended(std::size_t, std::size_t) {
  // A running search shows its rows after its steps.
  if (!design_.SearchUnderWay() && !rowsTimer_.isActive()) rowsTimer_.start();
}

void TForm2::AllRowsRemoved() {
  rowsCopy_.Stop();
  ShowCopyStatus({});
  rowsTimer_.stop();
  scrollPending_ = false;
  model_->Reset();
}

void TForm2::ScrollToLastRow() {
  scrollPending_ = true;
}

std::optional<std::size_t> TForm2::SelectedRow() const {
  model_->Publish();
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return static_cast<std::size_t>(rows.front().row());
}

void TForm2::ShowProgress(std::uint64_t done, std::uint64_t total, double secondsLeft) {
  SetBarValue(progress_, static_cast<int>(ProgressFraction(done, total) * kProgressSteps));
  progress_->show();
  const QString left = TimeLeftText(secondsLeft);
  if (timeLeft_->text() != left) timeLeft_->setText(left);
  PlaceProgress();
  timeLeft_->show();
}

void TForm2::HideProgress() {
  progress_->hide();
  timeLeft_->hide();
}

void TForm2::ShowSelectionChecks(const checks::CheckTexts& texts) {
  QStringList lines;
  for (const std::string& line : texts.lines) lines << FromUtf8(line);
  // As in the row's tooltip, the inputs its checks were worked with.
  if (!lines.isEmpty()) lines << FromUtf8(ListedInputsLine(design_.ListInputs()));
  auto* group = findChild<QGroupBox*>("GroupBox1");
  group->setToolTip(lines.join('\n'));
  group->setAccessibleDescription(lines.join('\n'));
  const bool fails = !texts.firstFailing.empty();
  checksWarning_->setText(fails ? "\u26a0 " + FromUtf8(texts.firstFailing) : QString());
  checksWarning_->setAccessibleName(checksWarning_->text());
  FitLabel(checksWarning_);
  checksWarning_->setVisible(fails);
  // The group's checks are shown at every selection and at every reset of the group.
  SelectionChanged();
  const std::optional<Selection>& shown = design_.Selected();
  if (texts.lines.empty() || !shown) {
    notice_->Clear();
  } else {
    notice_->Announce(FromUtf8(SelectionAnnouncement(*shown, texts)));
  }
}

void TForm2::PaintSketchWhite() {
  sketchWhite_ = true;
  paintBox_->repaint();
}

void TForm2::RepaintSketch() {
  sketchWhite_ = false;
  paintBox_->repaint();
}

void TForm2::CloseWindow() {
  done(Accepted);
}

void TForm2::EndProgram() {
  if (endProgram_) {
    endProgram_();
  } else {
    QCoreApplication::exit(0);
  }
}

}  // namespace planetary

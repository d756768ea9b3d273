// The design window's entry to the data sheet of its selected set: the one place that hands
// the sheet the selection and the load case, at the sheet's opening and whenever either changes.

#include <QAction>
#include <QGroupBox>

#include "core/data_sheet/design_source.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2.h"

namespace planetary {

void TForm2::BuildDataSheetEntry() {
  openDataSheet_ = new QAction("Data sheet\u2026", this);
  openDataSheet_->setObjectName("OpenDataSheet");
  openDataSheet_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  openDataSheet_->setShortcutContext(Qt::WindowShortcut);
  openDataSheet_->setEnabled(false);
  connect(openDataSheet_, &QAction::triggered, this, [this] { OpenDataSheet(); });
  addAction(openDataSheet_);
  list_->addAction(openDataSheet_);
  findChild<QGroupBox*>("GroupBox1")->addAction(openDataSheet_);
}

void TForm2::OpenDataSheet() {
  if (!design_.Selected()) return;
  if (dataSheet_ == nullptr) {
    dataSheet_ = new DataSheetWindow(this);
    dataSheet_->addActions(windowActions_);
    dataSheet_->inputsChanged = [this] { emit changed(); };
    SetDesignName(designName_);
    LoadChanged();
    if (sheetInputs_) dataSheet_->SetInputs(sheetInputs_);
  }
  LoadChanged();
  dataSheet_->show();
  dataSheet_->raise();
  dataSheet_->activateWindow();
}

void TForm2::LoadChanged() {
  if (dataSheet_ == nullptr) return;
  const std::optional<Selection>& selection = design_.Selected();
  if (!selection) {
    dataSheet_->Follow(std::nullopt, std::nullopt, {});
    return;
  }
  dataSheet_->Follow(data_sheet::SheetSetOf(*selection), design_.SelectedSketch(),
                     data_sheet::LoadOf(state_, *selection));
}

std::optional<data_sheet::SheetInputs> TForm2::SheetInputs() const {
  return dataSheet_ != nullptr ? dataSheet_->Inputs() : sheetInputs_;
}

void TForm2::SetDesignName(const QString& name) {
  designName_ = name;
  if (dataSheet_ != nullptr) dataSheet_->SetDesignName(name.isEmpty() ? kUntitled : name);
}

void TForm2::AddWindowActions(const QList<QAction*>& actions) {
  windowActions_ = actions;
  addActions(actions);
  if (dataSheet_ != nullptr) dataSheet_->addActions(actions);
}

void TForm2::SelectionChanged() {
  if (openDataSheet_ != nullptr) openDataSheet_->setEnabled(design_.Selected().has_value());
  LoadChanged();
}

}  // namespace planetary

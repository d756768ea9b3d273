// The data sheet window: inputs on top, the sheet's rows below, figures recomputed at every
// accepted entry and whenever the selection or the load case changes.

#include "ui/data_sheet/data_sheet_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/gear/number_text.h"
#include "core/gear/user_messages.h"
#include "core/strength/gear_steels.h"
#include "ui/common/classic_controls.h"
#include "ui/common/menu_key.h"
#include "ui/common/named_combo_box.h"
#include "ui/common/reader_tree.h"
#include "ui/common/window_fit.h"
#include "ui/data_sheet/sheet_table.h"
#include "ui/design_window/check_marks.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/print/sheet_printing.h"

namespace planetary {
namespace {

using data_sheet::SheetField;
using strength::Gear;

const char* const kStateNames[] = {"Version", "Sun torque T1 [Nm], from the main window",
                                   "Sun speed n1 [rev/min], from the main window",
                                   "Carrier speed nU [rev/min], from the main window"};
const char* const kStateLabels[] = {"Version", "T1 [Nm]", "n1 [rev/min]", "nU [rev/min]"};
const char* const kSteelNames[] = {"Material of the sun gear", "Material of the satellite",
                                   "Material of the ring gear"};

// The region's decimal separator, as the list's cells and copies use it; the fields read points.
char Separator() {
  return SolutionListModel::RegionalSeparator().toLatin1();
}

QString FieldCaption(SheetField field) {
  QString text = FromUtf8(data_sheet::FieldName(field));
  const std::string_view unit = data_sheet::FieldUnit(field);
  if (!unit.empty()) text += " [" + FromUtf8(unit) + "]";
  return text;
}

QString StateText(int index, const data_sheet::LoadState& load) {
  switch (index) {
    case 0:
      return QString::number(load.version);
    case 1:
      return FromUtf8(data_sheet::FigureText(load.t1, 2));
    case 2:
      return FromUtf8(data_sheet::FigureText(load.n1, 1));
    default:
      return FromUtf8(data_sheet::FigureText(load.nU, 1));
  }
}

}  // namespace

DataSheetWindow::DataSheetWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("DataSheet");
  setWindowTitle("Gear set data sheet");
  setAccessibleName(windowTitle());
  // Readers find the shown controls only, in reading order.
  SetReaderRole(this, QAccessible::Window);
  resize(820, 760);
  // On a small or highly scaled screen the sheet opens smaller, its table scrolling, and
  // within the available area; the user's own size and place are kept after that.
  new FrameFit(this, FrameFit::Showing::First, [this](const QRect& area, const QMargins& frame) {
    resize(size().boundedTo(area.size() - FrameSize(frame)).expandedTo(minimumSizeHint()));
    move(WithinScreen(pos(), size() + FrameSize(frame), area));
  });

  auto* outer = new QVBoxLayout(this);
  none_ = new QLabel("No gear set is selected: select one in the design window.", this);
  none_->setObjectName("NoSelection");
  outer->addWidget(none_);

  body_ = new QWidget(this);
  body_->setObjectName("SheetBody");
  body_->setAccessibleName("Rating inputs and sheet of the selected set");
  SetReaderRole(body_, QAccessible::Pane);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 0, 0, 0);
  auto* note = new QLabel(FromUtf8(data_sheet::kRatingNote), body_);
  note->setObjectName("RatingNote");
  note->setWordWrap(true);
  column->addWidget(note);
  auto* grid = new QGridLayout;
  BuildInputs(grid);
  column->addLayout(grid);

  table_ = new SheetTable(0, 3, body_);
  table_->setObjectName("SheetTable");
  table_->setAccessibleName("Gear set data sheet");
  table_->setHorizontalHeaderLabels({"Name", "Value", "Unit"});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table, as it leaves the results list; the arrow keys walk its cells.
  table_->setTabKeyNavigation(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
  table_->horizontalHeader()->resizeSection(1, 250);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->resizeSection(2, 80);
  column->addWidget(table_, 1);
  outer->addWidget(body_, 1);

  auto* copy = new QAction("Copy sheet", this);
  copy->setObjectName("CopySheet");
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, [this] { Copy(); });
  addAction(copy);
  table_->addAction(copy);
  printing_ = new print::SheetPrinting(this, table_, [this] { return Printed(); });
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  table_->installEventFilter(this);
  OpenMenuOnShiftF10(table_);

  Show();
}

void DataSheetWindow::BuildInputs(QGridLayout* grid) {
  // The captions are short ("KA", "SHmin"); each control's name says it in full, so readers
  // hear the control only.
  const auto caption = [this](const QString& text, QWidget* control) {
    auto* label = new QLabel(text, body_);
    if (control != nullptr) label->setBuddy(control);
    HideFromReaders(label);
    return label;
  };
  // The load case in one row: four captions and read-only fields.
  for (std::size_t i = 0; i < state_.size(); ++i) {
    auto* field = new QLineEdit(body_);
    field->setObjectName(QString("State%1").arg(i));
    field->setReadOnly(true);
    // Read only, and seen so: the window's own background instead of a field's.
    QPalette look = field->palette();
    look.setColor(QPalette::Base, look.color(QPalette::Window));
    field->setPalette(look);
    field->setAccessibleName(kStateNames[i]);
    state_[i] = field;
    const int column = static_cast<int>(i) * 2;
    grid->addWidget(caption(kStateLabels[i], field), 0, column);
    grid->addWidget(field, 0, column + 1);
  }
  const auto makeField = [this](SheetField field) {
    auto* edit = new QLineEdit(body_);
    edit->setObjectName(QString("Field%1").arg(static_cast<int>(field)));
    edit->setAccessibleName(FieldCaption(field));
    edit->installEventFilter(this);
    OpenMenuOnShiftF10(edit);
    fields_[static_cast<std::size_t>(field)] = edit;
    return edit;
  };
  // One row per gear: its steel and the two limits that the steel sets and the user may change.
  grid->addWidget(caption("Material", nullptr), 1, 1, 1, 3);
  grid->addWidget(caption("\u03c3Hlim [N/mm\u00b2]", nullptr), 1, 4, 1, 2);
  grid->addWidget(caption("\u03c3Flim [N/mm\u00b2]", nullptr), 1, 6, 1, 2);
  const char* const gears[] = {"Sun gear", "Satellite", "Ring gear"};
  for (std::size_t g = 0; g < steels_.size(); ++g) {
    const int row = 2 + static_cast<int>(g);
    auto* box = new NamedComboBox(body_);
    box->setObjectName(QString("Steel%1").arg(g));
    box->setAccessibleName(kSteelNames[g]);
    box->view()->setAccessibleName(kSteelNames[g]);
    for (const strength::GearSteel& steel : strength::kGearSteels) {
      box->addItem(FromUtf8(steel.name));
    }
    connect(box, &QComboBox::activated, this, [this, g](int index) {
      data_sheet::ChooseSteel(inputs_, static_cast<Gear>(g), index);
      Show();
      if (inputsChanged) inputsChanged();
    });
    steels_[g] = box;
    grid->addWidget(caption(gears[g], box), row, 0);
    grid->addWidget(box, row, 1, 1, 3);
    const int index = static_cast<int>(g);
    grid->addWidget(
        makeField(static_cast<SheetField>(static_cast<int>(SheetField::kHlimSun) + index)), row, 4,
        1, 2);
    grid->addWidget(
        makeField(static_cast<SheetField>(static_cast<int>(SheetField::kFlimSun) + index)), row, 6,
        1, 2);
  }
  // The factors and required safeties, four to a row.
  const std::pair<SheetField, const char*> factors[] = {
      {SheetField::kFaceWidth, "b [mm]"},
      {SheetField::kKA, "KA"},
      {SheetField::kKGamma, "K\u03b3"},
      {SheetField::kGrade, "Grade (ISO 1328)"},
      {SheetField::kKHBeta, "KH\u03b2 = KF\u03b2"},
      {SheetField::kSHMin, "SHmin"},
      {SheetField::kSFMin, "SFmin"},
      {SheetField::kRootRadiusSun, "\u03c1fP sun [mn]"},
      {SheetField::kRootRadiusSatellite, "\u03c1fP satellite [mn]"},
      {SheetField::kCutterTeeth, "Ring cutter z0"},
      {SheetField::kCutterShift, "x0"},
      {SheetField::kCutterTipRadius, "\u03c1a0 [mn]"},
      {SheetField::kLife, "Lh [h]"},
      {SheetField::kPeakFactor, "Peak / T1"},
      {SheetField::kOil, "\u03bd40 [mm\u00b2/s]"},
      {SheetField::kFlankRoughness, "Rz flanks [\u00b5m]"},
      {SheetField::kRootRoughness, "Rz roots [\u00b5m]"},
      {SheetField::kRingRim, "Ring rim sR [mm]"},
      {SheetField::kKV, "KV"}};
  int place = 0;
  for (const auto& [field, text] : factors) {
    QLineEdit* edit = makeField(field);
    const int row = 5 + place / 4, column = (place % 4) * 2;
    grid->addWidget(caption(FromUtf8(text), edit), row, column);
    grid->addWidget(edit, row, column + 1);
    ++place;
  }
}

bool DataSheetWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The table would copy its current cell; Ctrl+C copies the whole sheet.
    if (key->matches(QKeySequence::Copy)) {
      Copy();
      return true;
    }
    // Ctrl+Tab leaves it too, as it leaves a control that takes Tab itself.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        key->modifiers().testFlag(Qt::ControlModifier)) {
      focusNextPrevChild(key->key() == Qt::Key_Tab &&
                         !key->modifiers().testFlag(Qt::ShiftModifier));
      return true;
    }
  }
  for (int f = 0; f < data_sheet::kSheetFieldCount; ++f) {
    if (watched != fields_[static_cast<std::size_t>(f)]) continue;
    const auto field = static_cast<SheetField>(f);
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Enter(field);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut && !entering_) {
      // A popup menu is no exit from the field; a switch to another window is, without a
      // message over the window the user went to.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason) {
        Enter(field, true);
      } else if (reason != Qt::PopupFocusReason) {
        Enter(field);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DataSheetWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DataSheetWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Back to the design window, where the sheet was opened from, with the focus where it was.
  if (QWidget* owner = parentWidget(); owner != nullptr && owner->isVisible()) {
    owner->activateWindow();
  }
}

void DataSheetWindow::Enter(SheetField field, bool quietly) {
  QLineEdit* edit = fields_[static_cast<std::size_t>(field)];
  const std::string text = edit->text().toStdString();
  if (text == data_sheet::FieldText(inputs_, field)) return;
  if (const std::optional<std::string> refused = data_sheet::EnterField(inputs_, field, text)) {
    // Nothing changes: the field shows the value in force again.
    if (quietly) {
      edit->setText(FromUtf8(data_sheet::FieldText(inputs_, field)));
      return;
    }
    const QScopedValueRollback<bool> guard(entering_, true);
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(kErrorTitle), FromUtf8(*refused), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    edit->setText(FromUtf8(data_sheet::FieldText(inputs_, field)));
    activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return;
  }
  Show();
  if (inputsChanged) inputsChanged();
}

void DataSheetWindow::Follow(std::optional<data_sheet::SheetSet> set, std::optional<Sketch> sketch,
                             const data_sheet::LoadState& load) {
  set_ = std::move(set);
  sketch_ = std::move(sketch);
  load_ = load;
  if (set_) {
    if (!inputsMade_) {
      inputs_ = data_sheet::DefaultInputs(set_->set.mn, load_.satellites, set_->set.zS);
    }
    inputsMade_ = true;
    data_sheet::FollowSet(inputs_, set_->set.mn, load_.satellites, set_->set.zS);
  }
  Show();
}

void DataSheetWindow::ShowInputs() {
  for (std::size_t i = 0; i < state_.size(); ++i) {
    state_[i]->setText(StateText(static_cast<int>(i), load_));
    // The head of a long figure, not its tail.
    state_[i]->setCursorPosition(0);
  }
  for (std::size_t g = 0; g < steels_.size(); ++g) steels_[g]->setCurrentIndex(inputs_.steel[g]);
  for (int f = 0; f < data_sheet::kSheetFieldCount; ++f) {
    // Every field shows the value its figures were worked with: a text typed and not entered
    // gives way (leaving the field, by Tab or to another window, enters it first).
    QLineEdit* edit = fields_[static_cast<std::size_t>(f)];
    edit->setText(FromUtf8(data_sheet::FieldText(inputs_, static_cast<SheetField>(f))));
  }
}

void DataSheetWindow::Show() {
  none_->setVisible(!set_);
  body_->setEnabled(set_.has_value());
  printing_->Enable(set_.has_value());
  if (!set_) {
    rows_.clear();
    table_->setRowCount(0);
    return;
  }
  ShowInputs();
  const data_sheet::DataSheet sheet = data_sheet::ComputeSheet(*set_, load_, inputs_);
  rows_ = data_sheet::SheetRows(*set_, load_, inputs_, sheet);
  table_->setRowCount(static_cast<int>(rows_.size()));
  const char separator = Separator();
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const data_sheet::SheetRow& row = rows_[static_cast<std::size_t>(r)];
    const QString readout = FromUtf8(data_sheet::RowReadout(row, separator));
    const QString texts[] = {FromUtf8(row.name), FromUtf8(data_sheet::ValueText(row, separator)),
                             FromUtf8(row.unit)};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      // A reader hears the row whole, its mark included, in its first cell; the value and the
      // unit beside it as they stand.
      if (c == 0) item->setData(Qt::AccessibleTextRole, readout);
      // A mark explains itself in the tooltip.
      const std::string note = row.verdict ? data_sheet::MarkNote(*row.verdict) : std::string();
      item->setToolTip(note.empty() ? readout : readout + "\n" + FromUtf8(note));
      if (row.heading) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      if (row.verdict && *row.verdict != checks::Verdict::kOk) {
        item->setBackground(CheckTint(*row.verdict));
        if (c == 0) item->setIcon(CheckSign(*row.verdict));
      }
      table_->setItem(r, c, item);
    }
  }
}

std::optional<data_sheet::SheetInputs> DataSheetWindow::Inputs() const {
  if (!inputsMade_) return std::nullopt;
  return inputs_;
}

void DataSheetWindow::SetInputs(const std::optional<data_sheet::SheetInputs>& inputs) {
  inputsMade_ = inputs.has_value();
  if (inputs) {
    inputs_ = *inputs;
  } else if (set_) {
    inputs_ = data_sheet::DefaultInputs(set_->set.mn, load_.satellites, set_->set.zS);
    inputsMade_ = true;
  }
  if (set_) data_sheet::FollowSet(inputs_, set_->set.mn, load_.satellites, set_->set.zS);
  for (QLineEdit* field : fields_) field->setModified(false);
  Show();
}

QString DataSheetWindow::SheetText() const {
  return FromUtf8(data_sheet::CopyText(rows_, Separator()));
}

void DataSheetWindow::Copy() {
  if (rows_.empty()) return;
  QGuiApplication::clipboard()->setText(SheetText());
}

}  // namespace planetary

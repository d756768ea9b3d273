// The design window: builds its controls at their fixed places from the layout tables.

#include "ui/design_window/t_form2.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <iterator>

#include "core/tooth_design/selection_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/common/window_fit.h"
#include "ui/design_window/checks_popup.h"
#include "ui/design_window/paint_box.h"
#include "ui/design_window/selection_notice.h"
#include "ui/design_window/sketch_painter.h"
#include "ui/design_window/solution_cell_delegate.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2_layout.h"
#include "ui/design_window/target_readout.h"
#include "ui/ranking/ranking_window.h"

namespace planetary {

using namespace design_window_layout;
using C = DesignControl;

static_assert(std::size(kFields) == kDesignFields, "one layout row for each of Edit1 … Edit18");

TForm2::TForm2(GearTrain& state, QWidget* parent, std::function<void()> endProgram)
    : QDialog(parent),
      state_(state),
      design_(state, *this),
      endProgram_(std::move(endProgram)),
      rowsCopy_(design_, [this](const std::string& text) { ShowCopyStatus(text); }) {
  setObjectName("Form2");
  setWindowTitle("Teeth number and an Addendum Modification Coefficient (AMC) design");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  setSizeGripEnabled(false);
  setModal(true);
  move(kPlace);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  SetWindowFont(this, kWindowFontPixels);
  SetReaderRole(this, QAccessible::Dialog);

  // Created in the tab order, which is the focus chain's order of creation; moving compound
  // controls (the list, the panel) with setTabOrder misplaces them.
  BuildFields();
  BuildButtons(0, 3);
  BuildList();
  BuildButtons(3, 5);
  BuildSketch();
  BuildGroup();
  BuildLabels();
  BuildProgress();
  BuildDataSheetEntry();
  BuildRankingEntry();
  new TargetReadout(
      state, design_, this, fields_[6],
      {findChild<QLabel*>("Label12"), findChild<QLabel*>("Label23"), findChild<QLabel*>("Label24")},
      status_, model_);
  // Last, when every control is there: they move into the scrolled content.
  new WindowFit(this, kClientSize, kPlace);

  rowsTimer_.setSingleShot(true);
  rowsTimer_.setInterval(kRowsPublishMs);
  connect(&rowsTimer_, &QTimer::timeout, this, [this] { PublishRows(); });

  // FormCreate: the design defaults, then the sketch bitmap at the size of the paint box.
  design_.FormCreate();
  sketchBitmap_ = QImage(paintBox_->size(), QImage::Format_RGB32);
  sketchBitmap_.fill(Qt::white);
}

TForm2::~TForm2() {
  // The ranking window reads the design's ranking up to its end: it goes first.
  delete ranking_;
  design_.FormDestroy();
}

void TForm2::BuildLabels() {
  auto* group = findChild<QGroupBox*>("GroupBox1");
  for (const LabelLayout& layout : kLabels) {
    QWidget* host = layout.host == Host::Group ? static_cast<QWidget*>(group) : this;
    auto* label = new QLabel(FromUtf8(layout.text), host);
    label->setObjectName(layout.name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(FontOf(font(), layout.pixels));
    label->setGeometry(layout.x, layout.y, layout.width, layout.height);
    label->setProperty("layoutWidth", layout.width);
    FitLabel(label);
    if (!ReadsOut(label->objectName())) HideFromReaders(label);
    Register(label);
  }
  status_ = findChild<QLabel*>("Label39");
  SetReaderName(status_, FromUtf8(StatusReadout({})));
  for (DesignControl control : kDesignReadLabels) {
    if (control == C::Label39) continue;
    auto* label = static_cast<QLabel*>(Widget(control));
    SetReaderName(label, FromUtf8(SelectionReadout(control, label->text().toStdString())));
  }

  copyStatus_ = new QLabel(this);
  copyStatus_->setObjectName("CopyStatus");
  copyStatus_->setTextFormat(Qt::PlainText);
  copyStatus_->setFont(FontOf(font(), kCopyStatusPixels));
  copyStatus_->hide();
}

void TForm2::BuildProgress() {
  // Right of the status label, above the list's right end.
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setAccessibleName("Search progress");
  progress_->setGeometry(kProgressLeft, 372, 100, 17);
  progress_->setRange(0, kProgressSteps);
  progress_->setTextVisible(false);
  progress_->hide();
  timeLeft_ = new QLabel(this);
  timeLeft_->setObjectName("Label60");
  timeLeft_->setTextFormat(Qt::PlainText);
  timeLeft_->setFont(FontOf(font(), kControlFontPixels));
  timeLeft_->setGeometry(kProgressLeft + 104, 371, 80, 20);
  timeLeft_->setProperty("layoutWidth", 80);
  timeLeft_->hide();
}

void TForm2::PlaceProgress() {
  // Right of the status text as the font at hand sets it, never over it.
  const int left = std::max(kProgressLeft, status_->geometry().right() + 1 + kProgressGap);
  progress_->move(left, progress_->y());
  FitLabel(timeLeft_);
  timeLeft_->move(left + progress_->width() + 4, timeLeft_->y());
}

QString TForm2::TimeLeftText(double seconds) {
  if (seconds < 9.95) return QString("%1 s left").arg(seconds, 0, 'f', 1);
  const auto whole = static_cast<long long>(seconds + 0.5);
  if (whole < 90) return QString("%1 s left").arg(whole);
  if (whole < 90 * 60) return QString("%1 min left").arg((whole + 30) / 60);
  return QString("%1 h left").arg((whole + 1800) / 3600);
}

void TForm2::BuildFields() {
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldLayout& layout = kFields[i];
    auto* field = new QLineEdit(this);
    field->setObjectName(QString("Edit%1").arg(i + 1));
    field->setAccessibleName(QString::fromUtf8(layout.accessibleName));
    field->setGeometry(layout.x, layout.y, kFieldWidth, kFieldHeight);
    field->setFont(FontOf(font(), kControlFontPixels));
    MakeOpaque(field);
    field->installEventFilter(this);
    fields_[static_cast<std::size_t>(i)] = field;
    Register(field);
  }
}

void TForm2::BuildSketch() {
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setGeometry(585, 14, 320, 320);
  paintBox_ = new PaintBox([this](QPainter& canvas) { PaintBox1Paint(canvas); }, panel);
  paintBox_->setObjectName("PaintBox1");
  paintBox_->setAccessibleName("Sketch of the selected gearbox");
  SetReaderRole(paintBox_, QAccessible::Graphic);
  panel->setAccessibleName("Sketch");
  paintBox_->setGeometry(8, 8, 305, 305);
  Register(paintBox_);
}

void TForm2::BuildList() {
  list_ = new SolutionListView(this);
  list_->setObjectName("ListView1");
  list_->setAccessibleName("Results");
  list_->setGeometry(15, 396, 751, 167);
  list_->setFont(FontOf(font(), kControlFontPixels));
  model_ = new SolutionListModel(design_, SolutionListModel::RegionalSeparator(), list_);
  list_->setModel(model_);
  list_->setItemDelegate(new SolutionCellDelegate(list_));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTabKeyNavigation(false);
  list_->SetRowHeight(list_->fontMetrics().height() + 3);

  QHeaderView* columns = list_->horizontalHeader();
  columns->setSectionsClickable(false);
  columns->setSectionsMovable(false);
  columns->setHighlightSections(false);
  columns->setSortIndicatorShown(false);
  columns->setStretchLastSection(false);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < kSolutionColumns; ++column) {
    columns->resizeSection(column, kSolutionColumnWidths[static_cast<std::size_t>(column)]);
  }

  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  Register(list_);

  copyRow_ = new QAction("Copy", list_);
  copyRow_->setObjectName("CopyRow");
  copyRow_->setShortcut(QKeySequence::Copy);
  copyRow_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copyRow_, &QAction::triggered, this, [this] { CopySelectedRow(); });
  copyAllRows_ = new QAction("Copy all rows", list_);
  copyAllRows_->setObjectName("CopyAllRows");
  connect(copyAllRows_, &QAction::triggered, this, [this] { CopyAllRows(); });
  // The row's checks for the keyboard: also the entry of the menu that Shift+F10 opens.
  auto* checks = new QAction("Checks of this set", list_);
  checks->setObjectName("ShowChecks");
  checks->setShortcut(QKeySequence::WhatsThis);
  checks->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(checks, &QAction::triggered, this, [this] { OpenChecksPopup(list_); });
  checks->setEnabled(false);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, checks,
          [this, checks] { checks->setEnabled(list_->selectionModel()->hasSelection()); });
  list_->addActions({copyRow_, copyAllRows_, checks});
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { EnableCopies(); });
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { EnableCopies(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { EnableCopies(); });
  EnableCopies();
}

void TForm2::BuildGroup() {
  auto* group = new QGroupBox("Selected solution", this);
  group->setObjectName("GroupBox1");
  group->setGeometry(13, 256, 373, 96);
  group->setFont(FontOf(font(), kGroupFontPixels, true));
  group->setAccessibleName(group->title());
  SetReaderRole(group, QAccessible::Grouping);
  copySelection_ = new QAction("Copy", group);
  copySelection_->setObjectName("CopySelection");
  copySelection_->setEnabled(false);
  connect(copySelection_, &QAction::triggered, this, [this] { CopySelection(); });
  group->addAction(copySelection_);
  group->setContextMenuPolicy(Qt::ActionsContextMenu);
  // The caption sits on the frame's top line, so the rows below it keep their places.
  group->setStyleSheet(
      "QGroupBox#GroupBox1 { border: 1px solid palette(mid); margin-top: 9px; }"
      "QGroupBox#GroupBox1::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");
  // In the free strip between the group and the results caption.
  checksWarning_ = new QLabel(this);
  checksWarning_->setObjectName("ChecksWarning");
  checksWarning_->setTextFormat(Qt::PlainText);
  checksWarning_->setFont(FontOf(font(), kWindowFontPixels, true));
  checksWarning_->setStyleSheet("color: rgb(176, 0, 0);");
  checksWarning_->setGeometry(16, 354, 370, 15);
  checksWarning_->setProperty("layoutWidth", 370);
  checksWarning_->hide();
  notice_ = new SelectionNotice(this);
  notice_->setGeometry(checksWarning_->geometry());
}

void TForm2::BuildButtons(int first, int end) {
  for (int i = first; i < end; ++i) {
    const ButtonLayout& layout = kButtons[i];
    auto* button = new QPushButton(layout.text, this);
    button->setObjectName(layout.name);
    button->setAccessibleName(layout.text);
    button->setGeometry(layout.x, layout.y, layout.width, layout.height);
    button->setFont(FontOf(font(), kControlFontPixels));
    // No button is the window's default: Enter acts on the focused control only.
    button->setAutoDefault(false);
    MakeOpaque(button);
    Register(button);
    connect(button, &QPushButton::clicked, this, [this, click = layout.click] {
      if (click == &ToothDesign::Button3Click && mayEnd_ && !mayEnd_()) return;
      Click(click);
    });
  }
}

void TForm2::Register(QWidget* widget) {
  controls_.Register(widget);
}

QWidget* TForm2::Widget(DesignControl control) const {
  return controls_[control];
}

int TForm2::FieldIndex(const QObject* object) const {
  for (int i = 0; i < kFieldCount; ++i) {
    if (fields_[static_cast<std::size_t>(i)] == object) return i;
  }
  return -1;
}

}  // namespace planetary

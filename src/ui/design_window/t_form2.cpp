// The design window: its controls at their fixed places, the view of the design calculations,
// and the routing of keys, field exits, clicks and list events to those calculations.

#include "ui/design_window/t_form2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>

#include "core/tooth_design/selection_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/design_window/paint_box.h"
#include "ui/design_window/sketch_painter.h"
#include "ui/design_window/solution_cell_delegate.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"

namespace planetary {
namespace {

using C = DesignControl;

constexpr QSize kClientSize(909, 574);
constexpr QPoint kPlace(76, 45);
constexpr int kWindowFontPixels = 11;
constexpr int kControlFontPixels = 16;  // fields, buttons, the list
constexpr int kGroupFontPixels = 15;
constexpr int kCopyStatusPixels = 13;
// The copy status beside the status label: gap, offset to the common baseline, and the
// distance up to where it goes when the status leaves no room beside it [px].
constexpr int kCopyStatusGap = 14;
constexpr int kCopyStatusRaise = 3;
constexpr int kCopyStatusAbove = 22;
constexpr int kCopyStatusHeight = 16;
// Shows appended rows this soon when no search dispatches them [ms].
constexpr int kRowsPublishMs = 5;
// A running search brings the list and its count up to date at most this often: a repaint of
// the list costs far more than a dispatch, and 20 updates a second look continuous.
constexpr std::chrono::milliseconds kSearchRefresh{50};
// Resolution of the progress bar.
constexpr int kProgressSteps = 1000;

constexpr const char* kDelta = "\u0394";
constexpr const char* kAlpha = "\u03b1";
constexpr const char* kBeta = "\u03b2";
constexpr const char* kDegrees = "[\u00b0]";

enum class Host { Window, Group };

struct LabelLayout {
  const char* name;
  const char* text;
  int x, y, width, height;
  int pixels;  // character height
  Host host;
};

// In stacking order: a subscript or superscript lies above the label it belongs to.
constexpr LabelLayout kLabels[] = {
    {"Label1", "Satellites  k", 10, 21, 85, 20, 16, Host::Window},
    {"Label2", "Teeth z", 10, 60, 55, 20, 16, Host::Window},
    {"Label3", "1min", 66, 73, 22, 13, 11, Host::Window},
    {"Label4", "Teeth z", 10, 94, 55, 20, 16, Host::Window},
    {"Label5", "1max", 66, 107, 25, 13, 11, Host::Window},
    {"Label6", "Teeth z", 11, 135, 55, 20, 16, Host::Window},
    {"Label7", "Smin", 67, 148, 23, 13, 11, Host::Window},
    {"Label8", "Teeth z", 14, 175, 55, 20, 16, Host::Window},
    {"Label9", "Smax", 70, 188, 26, 13, 11, Host::Window},
    {"Label10", "Teeth z", 15, 212, 55, 20, 16, Host::Window},
    {"Label11", "2max", 70, 225, 25, 13, 11, Host::Window},
    {"Label12", "Accuracy", 193, 21, 70, 20, 16, Host::Window},
    {"Label23", kDelta, 267, 20, 10, 20, 16, Host::Window},
    {"Label24", "[%]", 282, 24, 20, 16, 13, Host::Window},
    {"Label13", "Module m", 194, 60, 72, 20, 16, Host::Window},
    {"Label14", "n", 266, 72, 6, 13, 11, Host::Window},
    {"Label25", "[mm]", 275, 63, 30, 16, 13, Host::Window},
    {"Label15", "Angle", 196, 100, 42, 20, 16, Host::Window},
    {"Label16", kAlpha, 246, 100, 11, 20, 16, Host::Window},
    {"Label48", "n", 257, 110, 6, 13, 11, Host::Window},
    {"Label26", kDegrees, 284, 100, 12, 16, 13, Host::Window},
    {"Label17", "Angle", 196, 137, 42, 20, 16, Host::Window},
    {"Label46", kBeta, 247, 138, 10, 20, 16, Host::Window},
    {"Label47", kDegrees, 286, 138, 12, 16, 13, Host::Window},
    {"Label19", "Addendum h", 196, 175, 92, 20, 16, Host::Window},
    {"Label50", "*", 290, 171, 6, 20, 16, Host::Window},
    {"Label57", "aS", 288, 186, 13, 13, 11, Host::Window},
    {"Label21", "Step for  x  , x", 196, 212, 98, 20, 16, Host::Window},
    {"Label18", "1", 272, 226, 6, 13, 11, Host::Window},
    {"Label20", "S", 295, 226, 7, 13, 11, Host::Window},
    {"Label40", "AMC   x", 406, 20, 57, 20, 16, Host::Window},
    {"Label22", "1min", 464, 32, 22, 13, 11, Host::Window},
    {"Label41", "AMC   x", 408, 59, 57, 20, 16, Host::Window},
    {"Label51", "1max", 466, 70, 25, 13, 11, Host::Window},
    {"Label42", "AMC   x", 410, 99, 57, 20, 16, Host::Window},
    {"Label52", "Smin", 470, 110, 23, 13, 11, Host::Window},
    {"Label43", "AMC   x", 407, 134, 57, 20, 16, Host::Window},
    {"Label53", "Smax", 469, 145, 26, 13, 11, Host::Window},
    {"Label44", "AMC   x", 410, 174, 57, 20, 16, Host::Window},
    {"Label54", "2min", 470, 184, 22, 13, 11, Host::Window},
    {"Label45", "AMC   x", 411, 211, 57, 20, 16, Host::Window},
    {"Label55", "2max", 472, 221, 25, 13, 11, Host::Window},
    // "Selected solution"
    {"Label28", "z  =", 9, 22, 27, 20, 16, Host::Group},
    {"Label27", "1", 19, 31, 6, 13, 11, Host::Group},
    {"Label30", "z  =", 103, 22, 27, 20, 16, Host::Group},
    {"Label29", "S", 113, 31, 7, 13, 11, Host::Group},
    {"Label32", "z  =", 192, 22, 27, 20, 16, Host::Group},
    {"Label31", "2", 202, 31, 6, 13, 11, Host::Group},
    {"Label49", "u  =", 276, 22, 27, 20, 16, Host::Group},
    {"Label34", "x  =", 9, 60, 26, 20, 16, Host::Group},
    {"Label33", "1", 19, 69, 6, 13, 11, Host::Group},
    {"Label36", "x  =", 103, 60, 26, 20, 16, Host::Group},
    {"Label35", "S", 113, 69, 7, 13, 11, Host::Group},
    {"Label38", "x  =", 192, 60, 26, 20, 16, Host::Group},
    {"Label37", "2", 202, 69, 6, 13, 11, Host::Group},
    {"Label59", "a  =", 276, 60, 27, 20, 16, Host::Group},
    {"Label58", "w", 287, 69, 8, 13, 11, Host::Group},
    // results
    {"Label56", kResultsCaption.data(), 142, 370, 329, 20, 16, Host::Window},
    {"Label39", "", 476, 371, 0, 20, 16, Host::Window},
};

struct FieldLayout {
  int x, y;
  const char* accessibleName;
};

constexpr int kFieldWidth = 72;
constexpr int kFieldHeight = 28;

// Edit1 … Edit18.
constexpr FieldLayout kFields[18] = {
    {103, 18, "Number of satellites k"},
    {103, 57, "Least teeth of the sun gear z1min"},
    {103, 96, "Most teeth of the sun gear z1max"},
    {103, 136, "Least teeth of the satellite zSmin"},
    {103, 175, "Most teeth of the satellite zSmax"},
    {103, 214, "Most teeth of the ring gear z2max"},
    {314, 17, "Accuracy of the ratio \u0394 [%]"},
    {314, 56, "Normal module mn [mm]"},
    {314, 96, "Normal pressure angle \u03b1n [\u00b0]"},
    {314, 135, "Helix angle \u03b2 [\u00b0]"},
    {314, 175, "Addendum factor h*aS"},
    {314, 214, "Step for x1, xS"},
    {504, 16, "Least AMC of the sun gear x1min"},
    {504, 55, "Most AMC of the sun gear x1max"},
    {504, 93, "Least AMC of the satellite xSmin"},
    {504, 134, "Most AMC of the satellite xSmax"},
    {504, 174, "Least AMC of the ring gear x2min"},
    {504, 213, "Most AMC of the ring gear x2max"},
};

struct ButtonLayout {
  const char* name;
  const char* text;
  int x, y, width, height;
  void (ToothDesign::*click)();
};

// In the tab order.
constexpr ButtonLayout kButtons[] = {
    {"Button1", "Start", 397, 285, 87, 30, &ToothDesign::Button1Click},
    {"Button4", "Erase", 493, 265, 87, 30, &ToothDesign::Button4Click},
    {"Button5", "Hold up", 494, 309, 85, 30, &ToothDesign::Button5Click},
    {"Button2", "Back", 796, 429, 87, 32, &ToothDesign::Button2Click},
    {"Button3", "End", 798, 494, 87, 32, &ToothDesign::Button3Click},
};

QFont FontOf(const QFont& base, int pixels, bool bold = false) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Labels grow to the right with their text, as the layout's labels size themselves.
void FitLabel(QLabel* label) {
  const int layoutWidth = label->property("layoutWidth").toInt();
  const int width = std::max(layoutWidth, label->fontMetrics().horizontalAdvance(label->text()));
  if (width != label->width()) label->resize(width, label->height());
}

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool ReadsOut(const QString& name) {
  return std::any_of(std::begin(kDesignReadLabels), std::end(kDesignReadLabels),
                     [&](DesignControl c) { return FromUtf8(ControlName(c)) == name; });
}

}  // namespace

TForm2::TForm2(GearTrain& state, QWidget* parent, std::function<void()> endProgram)
    : QDialog(parent),
      design_(state, *this),
      endProgram_(std::move(endProgram)),
      pump_([this] {
        if (std::chrono::steady_clock::now() - published_ >= kSearchRefresh) PublishRows();
      }),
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
  QFont windowFont;
  windowFont.setFamilies({"DejaVu Sans Condensed", "Sans Serif"});
  windowFont.setStyleHint(QFont::SansSerif);
  windowFont.setPixelSize(kWindowFontPixels);
  setFont(windowFont);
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

  rowsTimer_.setSingleShot(true);
  rowsTimer_.setInterval(kRowsPublishMs);
  connect(&rowsTimer_, &QTimer::timeout, this, [this] { PublishRows(); });

  // FormCreate: the design defaults, then the sketch bitmap at the size of the paint box.
  design_.FormCreate();
  sketchBitmap_ = QImage(paintBox_->size(), QImage::Format_RGB32);
  sketchBitmap_.fill(Qt::white);
}

TForm2::~TForm2() {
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
  progress_->setGeometry(600, 372, 100, 17);
  progress_->setRange(0, kProgressSteps);
  progress_->setTextVisible(false);
  progress_->hide();
  timeLeft_ = new QLabel(this);
  timeLeft_->setObjectName("Label60");
  timeLeft_->setTextFormat(Qt::PlainText);
  timeLeft_->setFont(FontOf(font(), kControlFontPixels));
  timeLeft_->setGeometry(704, 371, 80, 20);
  timeLeft_->hide();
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
  list_->addActions({copyRow_, copyAllRows_});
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
    connect(button, &QPushButton::clicked, this, [this, click = layout.click] { Click(click); });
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

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  const int field = FieldIndex(watched);
  if (field >= 0) {
    const auto control = static_cast<C>(field);
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      design_.FormKeyPress(control, 13);
      return true;
    }
    if (event->type() == QEvent::FocusOut && !focusing_) {
      // Focus that leaves with the window (a message box, another program) or for a popup
      // menu is no exit from the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        design_.EditExit(control);
      }
    }
  } else if (watched == list_) {
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      design_.FormKeyPress(C::ListView1, 13);
      design_.ListView1KeyPress(13);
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
    // focused cell for the place of the focus.
    if (event->type() == QEvent::FocusOut) {
      leftRow_ = list_->selectionModel()->currentIndex();
      list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    } else if (event->type() == QEvent::FocusIn && leftRow_.isValid()) {
      list_->selectionModel()->setCurrentIndex(leftRow_, QItemSelectionModel::NoUpdate);
      leftRow_ = QPersistentModelIndex();
    }
  } else if (list_ != nullptr && watched == list_->viewport()) {
    // Also a double click beside the rows: it acts on the row selected before.
    if (event->type() == QEvent::MouseButtonDblClick) design_.ListView1DblClick();
  }
  return QDialog::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring a minimised window is no new showing.
  if (!event->spontaneous()) design_.FormShow();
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

void TForm2::done(int result) {
  if (design_.SearchUnderWay()) {
    // The search stops at once; the window closes as soon as it has returned.
    design_.StopSearch();
    closePending_ = true;
    closeResult_ = result;
    return;
  }
  closePending_ = false;
  QDialog::done(result);
}

void TForm2::Click(void (ToothDesign::*operation)()) {
  (design_.*operation)();
  // A search may have ended in the handler ("Start"), and a close waits for it.
  PublishRows();
  if (closePending_ && !design_.SearchUnderWay()) done(closeResult_);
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

void TForm2::SetText(DesignControl control, std::string_view text) {
  if (control == C::Label39) {
    // A search writes the count at its dispatch points; the label shows it with the rows.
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
      copySelection_->setEnabled(design_.Shown().has_value());
    }
  } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    if (field->text() != value) field->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text() == value) return;
    button->setText(value);
    button->setAccessibleName(value);
  }
}

void TForm2::ShowStatus() {
  if (!statusPending_) return;
  statusPending_ = false;
  const QString text = FromUtf8(statusText_);
  if (status_->text() == text) return;
  status_->setText(text);
  FitLabel(status_);
  SetReaderName(status_, FromUtf8(StatusReadout(statusText_)));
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
  const std::optional<ShownSelection>& shown = design_.Shown();
  if (!shown) return;
  QGuiApplication::clipboard()->setText(FromUtf8(SelectionLines(*shown)));
  ShowCopyStatus(std::string(kCopiedSelectionText));
}

void TForm2::ShowCopyStatus(const std::string& text) {
  copyStatus_->setText(FromUtf8(text));
  copyStatus_->setAccessibleName(copyStatus_->text());
  copyStatus_->setVisible(!text.empty());
  PlaceCopyStatus();
  // A search that runs dispatches seldom; the progress of a copy shows at once.
  if (copyStatus_->isVisible()) copyStatus_->repaint();
}

void TForm2::PlaceCopyStatus() {
  // Beside the status label, which keeps its own texts; above it where a long status ("The
  // list is full: …") leaves no room beside it in the window.
  const int width = copyStatus_->fontMetrics().horizontalAdvance(copyStatus_->text());
  QPoint at(status_->x(), status_->y() + kCopyStatusRaise);
  if (!status_->text().isEmpty()) {
    at.setX(status_->geometry().right() + kCopyStatusGap);
    if (at.x() + width > kClientSize.width()) at = {status_->x(), status_->y() - kCopyStatusAbove};
  }
  copyStatus_->setGeometry(at.x(), at.y(), width, kCopyStatusHeight);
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
  // A running search shows its rows at its dispatches.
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

void TForm2::ProcessPendingEvents() {
  pump_.Dispatch(!design_.Running);
}

void TForm2::ShowProgress(std::uint64_t done, std::uint64_t total, double secondsLeft) {
  const double fraction = total == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total);
  progress_->setValue(static_cast<int>(fraction * kProgressSteps));
  progress_->show();
  const QString left = TimeLeftText(secondsLeft);
  if (timeLeft_->text() != left) timeLeft_->setText(left);
  timeLeft_->show();
}

void TForm2::HideProgress() {
  progress_->hide();
  timeLeft_->hide();
}

void TForm2::ShowSelectionChecks(const checks::CheckTexts& texts) {
  QStringList lines;
  for (const std::string& line : texts.lines) lines << FromUtf8(line);
  auto* group = findChild<QGroupBox*>("GroupBox1");
  group->setToolTip(lines.join('\n'));
  group->setAccessibleDescription(lines.join('\n'));
  const bool fails = !texts.firstFailing.empty();
  checksWarning_->setText(fails ? "\u26a0 " + FromUtf8(texts.firstFailing) : QString());
  checksWarning_->setAccessibleName(checksWarning_->text());
  FitLabel(checksWarning_);
  checksWarning_->setVisible(fails);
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

// The main window: builds its controls at their fixed places, implements the view that the
// power-flow operations write to, and routes the user's events to those operations.

#include "ui/main_window/t_form1.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/power_flow/main_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/pictures/gearbox_picture.h"

namespace planetary {
namespace {

constexpr QSize kClientSize(783, 507);
// The window's outer size with a usual frame; the client area is what is laid out.
constexpr QSize kOuterSize(799, 546);
constexpr int kWindowFontPixels = 16;

enum class Ink { Default, Black, Red, Blue, Green };

QColor ColourOf(Ink ink) {
  switch (ink) {
    case Ink::Red:
      return QColor(255, 0, 0);
    case Ink::Blue:
      return QColor(0, 0, 255);
    case Ink::Green:
      return QColor(0, 128, 0);
    case Ink::Black:
      return QColor(0, 0, 0);
    case Ink::Default:
      break;
  }
  return {};
}

struct LabelLayout {
  const char* name;
  const char* text;
  int x, y, width, height;
  int pixels;  // character height; 0 for the window font
  Ink ink;
  bool bold;
  bool stroke;  // a stroke of the fork: drawn clipped to its box, over its neighbours
  bool hidden;
};

constexpr const char* kRight = "\u2192";
constexpr const char* kLeft = "\u2190";
constexpr const char* kDash = "\u2014";

// In the order they are stacked: a subscript lies above the letter or blanks it belongs to.
constexpr LabelLayout kLabels[] = {
    {"Label44", "   Ratio  u", 357, 45, 68, 20, 0, Ink::Default, false, false, false},
    {"Label45", "1 U", 424, 61, 20, 16, 13, Ink::Default, false, false, false},
    {"Label46", "2", 427, 35, 7, 16, 13, Ink::Default, false, false, false},
    {"Label47", " Admissible range ", 543, 46, 136, 20, 0, Ink::Default, false, false, false},
    {"Label48", "> 2", 688, 46, 23, 20, 0, Ink::Default, false, false, false},
    {"Label51", "z  = 30", 422, 56, 49, 20, 0, Ink::Default, false, false, true},
    {"Label52", "1", 432, 68, 6, 13, 11, Ink::Default, false, false, true},
    {"Label53", "z  = 30", 532, 56, 49, 20, 0, Ink::Default, false, false, true},
    {"Label54", "S", 542, 68, 7, 13, 11, Ink::Default, false, false, true},
    {"Label55", "z  = 90", 644, 56, 49, 20, 0, Ink::Default, false, false, true},
    {"Label56", "2", 654, 68, 6, 13, 11, Ink::Default, false, false, true},
    // P row
    {"Label12", "[kW]", 406, 145, 34, 20, 16, Ink::Black, false, false, false},
    {"Label8", kRight, 536, 142, 19, 23, 19, Ink::Default, false, false, false},
    {"Label1", "P", 563, 140, 16, 29, 23, Ink::Red, false, false, false},
    {"Label9", "1", 574, 159, 9, 20, 16, Ink::Red, false, false, false},
    {"Label15", kDash, 588, 139, 18, 37, 32, Ink::Default, false, true, false},
    {"Label14", kDash, 596, 139, 18, 37, 32, Ink::Default, false, true, false},
    {"Label17", "/", 611, 128, 14, 32, 29, Ink::Default, true, true, false},
    {"Label16", "\\", 611, 151, 14, 32, 29, Ink::Default, true, true, false},
    {"Label2", "P", 635, 119, 16, 29, 23, Ink::Blue, false, false, false},
    {"Label10", "2", 647, 134, 9, 20, 16, Ink::Blue, false, false, false},
    {"Label6", kLeft, 660, 120, 19, 23, 19, Ink::Default, false, false, true},
    {"Label3", "P", 635, 167, 16, 29, 23, Ink::Green, false, false, false},
    {"Label11", "U", 647, 182, 10, 16, 13, Ink::Green, false, false, false},
    {"Label7", kRight, 659, 166, 19, 23, 19, Ink::Default, false, false, false},
    // n row
    {"Label39", "[rev/min]", 378, 248, 65, 20, 16, Ink::Black, false, false, false},
    {"Label21", kRight, 536, 246, 19, 23, 19, Ink::Default, false, false, false},
    {"Label30", "n", 563, 244, 13, 29, 23, Ink::Red, false, false, false},
    {"Label36", "1", 575, 262, 9, 20, 16, Ink::Red, false, false, false},
    {"Label29", kDash, 588, 244, 18, 37, 32, Ink::Default, false, true, false},
    {"Label26", kDash, 596, 244, 18, 37, 32, Ink::Default, false, true, false},
    {"Label28", "/", 611, 233, 14, 32, 29, Ink::Default, true, true, false},
    {"Label27", "\\", 611, 256, 14, 32, 29, Ink::Default, true, true, false},
    {"Label31", "n", 635, 223, 13, 29, 23, Ink::Blue, false, false, false},
    {"Label37", "2", 648, 238, 9, 20, 16, Ink::Blue, false, false, false},
    {"Label19", kLeft, 660, 224, 19, 23, 19, Ink::Default, false, false, true},
    {"Label32", "n", 635, 271, 13, 29, 23, Ink::Green, false, false, false},
    {"Label38", "U", 648, 286, 10, 16, 13, Ink::Green, false, false, false},
    {"Label20", kRight, 659, 271, 19, 23, 19, Ink::Default, false, false, false},
    // T row
    {"Label25", "[Nm]", 405, 350, 36, 20, 16, Ink::Black, false, false, false},
    {"Label35", kRight, 535, 348, 19, 23, 19, Ink::Default, false, false, false},
    {"Label5", "T", 563, 348, 16, 29, 23, Ink::Red, false, false, false},
    {"Label22", "1", 574, 367, 9, 20, 16, Ink::Red, false, false, false},
    {"Label43", kDash, 588, 346, 18, 37, 32, Ink::Default, false, true, false},
    {"Label40", kDash, 596, 346, 18, 37, 32, Ink::Default, false, true, false},
    {"Label42", "/", 611, 335, 14, 32, 29, Ink::Default, true, true, false},
    {"Label41", "\\", 611, 358, 14, 32, 29, Ink::Default, true, true, false},
    {"Label13", "T", 635, 327, 16, 29, 23, Ink::Blue, false, false, false},
    {"Label23", "2", 647, 342, 9, 20, 16, Ink::Blue, false, false, false},
    {"Label33", kLeft, 660, 327, 19, 23, 19, Ink::Default, false, false, true},
    {"Label18", "T", 635, 375, 16, 29, 23, Ink::Green, false, false, false},
    {"Label24", "U", 647, 390, 10, 16, 13, Ink::Green, false, false, false},
    {"Label34", kRight, 659, 373, 19, 23, 19, Ink::Default, false, false, false},
    // version and satellite speed
    {"Label4", "Version 3", 221, 345, 70, 20, 0, Ink::Default, false, false, false},
    {"Label49", "n  = 9750", 390, 431, 67, 20, 0, Ink::Default, false, false, false},
    {"Label50", "S", 400, 443, 7, 13, 11, Ink::Default, false, false, false},
};

struct FieldLayout {
  int x, y;
  const char* text;  // replaced by the window's creation
  bool disabled;
};

constexpr int kFieldWidth = 72;
constexpr int kFieldHeight = 28;

// Edit1 … Edit10.
constexpr FieldLayout kFields[10] = {
    {458, 141, "80.0", false}, {700, 117, "", true}, {700, 167, "", false},
    {458, 246, "", false},     {699, 222, "", true}, {700, 272, "", false},
    {457, 348, "", false},     {699, 324, "", true}, {699, 375, "", false},
    {457, 44, "3.000", false},
};

}  // namespace

TForm1::TForm1(GearTrain& state, std::function<void()> openDesign, QWidget* parent)
    : QWidget(parent), s_(state), flow_(state, *this), openDesign_(std::move(openDesign)) {
  setObjectName("Form1");
  setWindowTitle(
      "FREE Transformation and splitting of power and torque - simple planetary gearbox "
      "(differential)");
  setFixedSize(kClientSize);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  QFont windowFont;
  windowFont.setFamilies({"DejaVu Sans Condensed", "Sans Serif"});
  windowFont.setStyleHint(QFont::SansSerif);
  windowFont.setPixelSize(kWindowFontPixels);
  setFont(windowFont);
  SetReaderRole(this, QAccessible::Window);

  for (int picture = 1; picture <= 7; ++picture) {
    auto* image = new GearboxPicture(picture, this);
    image->setObjectName(QString("Image%1").arg(picture));
    SetReaderRole(image, QAccessible::Graphic);
    image->move(18, 26);
    image->setVisible(picture == 3);
    Register(image);
  }
  copyValues_ = new QAction("Copy values", this);
  copyValues_->setObjectName("CopyValues");
  connect(copyValues_, &QAction::triggered, this, [this] { CopyValues(); });
  BuildLabels();
  BuildFields();
  BuildTorqueBoxes();
  BuildRadioGroup("RadioGroup1", "Blocked", QRect(32, 338, 167, 143),
                  {"Sun gear 1", "Ring gear 2", "Carrier U", "Differential"},
                  "Blocked: ", blocked_);
  // Over GroupBox1, which takes the same place in differential mode.
  BuildRadioGroup("RadioGroup2", "Torque input", QRect(221, 370, 137, 109), {"1", "2", "U"},
                  "Torque input ", torqueInput_);
  blocked_->button(1)->setChecked(true);
  torqueInput_->button(0)->setChecked(true);
  // A group's handler runs when the user changes its selection, not when the selected item is
  // clicked again; selections set by the operations come with the group's signals blocked.
  connect(blocked_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) Run(&PowerFlow::RadioGroup1Click);
  });
  connect(torqueInput_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) Run(&PowerFlow::RadioGroup2Click);
  });
  BuildButtons();
  SetTabOrder();
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->installEventFilter(this);

  addAction(copyValues_);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  Run(&PowerFlow::FormCreate);
  blocked_->checkedButton()->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::BuildLabels() {
  for (const LabelLayout& layout : kLabels) {
    auto* label = new QLabel(FromUtf8(layout.text), this);
    label->setObjectName(layout.name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (layout.pixels != 0 || layout.bold) {
      QFont font = label->font();
      if (layout.pixels != 0) font.setPixelSize(layout.pixels);
      font.setBold(layout.bold);
      label->setFont(font);
    }
    if (layout.ink != Ink::Default) {
      QPalette palette = label->palette();
      // The window paints in the button-face role, so its labels draw in ButtonText.
      palette.setColor(QPalette::WindowText, ColourOf(layout.ink));
      palette.setColor(QPalette::ButtonText, ColourOf(layout.ink));
      label->setPalette(palette);
    }
    label->setGeometry(layout.x, layout.y, layout.width, layout.height);
    // Texts grow to the right, as the labels of the layout size themselves to their text;
    // the fork strokes keep their boxes so that the fork keeps its shape.
    if (!layout.stroke) label->setProperty("layoutWidth", layout.width);
    FitLabel(label);
    label->setVisible(!layout.hidden);
    const bool read = std::any_of(std::begin(kReadLabels), std::end(kReadLabels),
                                  [&](MainControl c) { return ControlName(c) == layout.name; });
    if (!read) HideFromReaders(label);
    Register(label);
  }
}

void TForm1::FitLabel(QLabel* label) {
  const int layoutWidth = label->property("layoutWidth").toInt();
  if (layoutWidth == 0) return;
  const int width = std::max(layoutWidth, label->fontMetrics().horizontalAdvance(label->text()));
  if (width != label->width()) label->resize(width, label->height());
}

void TForm1::BuildFields() {
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldLayout& layout = kFields[i];
    auto* field = new QLineEdit(FromUtf8(layout.text), this);
    field->setObjectName(QString("Edit%1").arg(i + 1));
    field->setGeometry(layout.x, layout.y, kFieldWidth, kFieldHeight);
    field->setEnabled(!layout.disabled);
    MakeOpaque(field);
    field->installEventFilter(this);
    // Only the user's edits: texts the program sets do not report here.
    connect(field, &QLineEdit::textEdited, this,
            [this, i] { flow_.FieldEdited(static_cast<MainControl>(i)); });
    // A field's own menu (undo, cut, paste …) offers the window's copy too: the focus mostly
    // rests in a field.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
      const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
      menu->addSeparator();
      menu->addAction(copyValues_);
      menu->exec(field->mapToGlobal(at));
    });
    fields_[static_cast<std::size_t>(i)] = field;
    Register(field);
  }
}

QGroupBox* TForm1::BuildRadioGroup(const char* name, const QString& title, const QRect& place,
                                   const QStringList& items, const QString& accessiblePrefix,
                                   QButtonGroup*& buttons) {
  auto* group = new QGroupBox(title, this);
  group->setObjectName(name);
  group->setGeometry(place);
  MakeOpaque(group);
  buttons = new QButtonGroup(group);
  // Items share the height below the caption evenly, one column.
  const int captionHeight = group->fontMetrics().height();
  const int free = place.height() - captionHeight - 5;
  const int itemHeight = free / static_cast<int>(items.size());
  const int top = captionHeight + 1 + (free % static_cast<int>(items.size())) / 2;
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], group);
    item->setObjectName(QString("%1Item%2").arg(name).arg(i));
    item->setAccessibleName(accessiblePrefix + items[i]);
    item->setGeometry(8, top + i * itemHeight, place.width() - 10 - 8, itemHeight);
    buttons->addButton(item, i);
  }
  Register(group);
  return group;
}

void TForm1::BuildTorqueBoxes() {
  auto* group = new QGroupBox("Torque input", this);
  group->setObjectName("GroupBox1");
  group->setGeometry(221, 370, 137, 109);
  MakeOpaque(group);
  static constexpr int kTops[3] = {25, 53, 80};
  static constexpr void (PowerFlow::*kClicks[3])() = {
      &PowerFlow::CheckBox1Click, &PowerFlow::CheckBox2Click, &PowerFlow::CheckBox3Click};
  static constexpr const char* kMembers[3] = {"1", "2", "U"};
  for (int i = 0; i < 3; ++i) {
    auto* box = new QCheckBox(kMembers[i], group);
    box->setObjectName(QString("CheckBox%1").arg(i + 1));
    box->setAccessibleName(QString("Torque input ") + kMembers[i]);
    box->setGeometry(9, kTops[i], 71, 19);
    const auto click = kClicks[i];
    connect(box, &QCheckBox::clicked, this, [this, click] { Run(click); });
    Register(box);
  }
  // Only one of the two "Torque input" choices is shown: this one in differential mode.
  group->hide();
  Register(group);
}

void TForm1::BuildButtons() {
  auto* teeth = new QPushButton("Teeth number", this);
  teeth->setObjectName("Button2");
  teeth->setAccessibleName("Teeth number");
  teeth->setGeometry(557, 459, 114, 32);
  MakeOpaque(teeth);
  connect(teeth, &QPushButton::clicked, this, [this] { Button2Click(); });
  Register(teeth);

  auto* end = new QPushButton("End", this);
  end->setObjectName("Button1");
  end->setAccessibleName("End");
  end->setGeometry(703, 459, 69, 32);
  MakeOpaque(end);
  connect(end, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm1::SetTabOrder() {
  QList<QWidget*> order;
  for (QAbstractButton* item : blocked_->buttons()) order.append(item);
  for (QAbstractButton* item : torqueInput_->buttons()) order.append(item);
  order.append(fields_[9]);
  for (int i = 0; i < 9; ++i) order.append(fields_[static_cast<std::size_t>(i)]);
  order.append(findChild<QPushButton*>("Button2"));
  order.append(findChild<QPushButton*>("Button1"));
  for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
    order.append(findChild<QCheckBox*>(box));
  }
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::Register(QWidget* widget) {
  controls_.Register(widget);
}

QWidget* TForm1::Widget(MainControl control) const {
  return controls_[control];
}

QButtonGroup* TForm1::Buttons(MainControl group) const {
  if (group == MainControl::RadioGroup1) return blocked_;
  if (group == MainControl::RadioGroup2) return torqueInput_;
  return nullptr;
}

int TForm1::FieldIndex(QObject* object) const {
  for (int i = 0; i < kFieldCount; ++i) {
    if (fields_[static_cast<std::size_t>(i)] == object) return i;
  }
  return -1;
}

void TForm1::Run(void (PowerFlow::*operation)()) {
  {
    const QScopedValueRollback<bool> guard(running_, true);
    (flow_.*operation)();
  }
  ShowReadouts();
}

void TForm1::RunField(void (PowerFlow::*event)(MainControl), int field) {
  static_assert(static_cast<int>(MainControl::Edit1) == 0 && kFieldCount == kEditFields);
  {
    const QScopedValueRollback<bool> guard(running_, true);
    (flow_.*event)(static_cast<MainControl>(field));
  }
  ShowReadouts();
}

void TForm1::ShowReadouts() {
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<MainControl>(i);
    SetReaderName(Widget(field), FromUtf8(FieldReadout(field, s_.Version)));
  }
  for (auto image = static_cast<int>(MainControl::Image1);
       image <= static_cast<int>(MainControl::Image7); ++image) {
    const auto picture = static_cast<MainControl>(image);
    SetReaderName(Widget(picture), FromUtf8(PictureReadout(picture, s_.Version)));
  }
  for (MainControl label : kReadLabels) {
    SetReaderName(Widget(label), FromUtf8(LabelReadout(*this, label)));
  }
}

void TForm1::CopyValues() {
  QGuiApplication::clipboard()->setText(FromUtf8(CopiedValues(*this, s_.Version)));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    // The press has already asked for the focus. When a field still holds it, the field's
    // entry refused its text and took the focus back: as in the classic toolkit the click
    // then does nothing, so no choice changes and no window opens over a refused value.
    // (The window's focus child, not hasFocus(): that is false while the window is inactive.)
    const auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr && (button->focusPolicy() & Qt::ClickFocus) && focusWidget() != button &&
        FieldIndex(focusWidget()) >= 0) {
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    // Enter on a push button presses it, as Space does.
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  const int field = FieldIndex(watched);
  if (field >= 0 && fields_[static_cast<std::size_t>(field)]->isEnabled()) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        RunField(&PowerFlow::EnterField, field);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut && !running_) {
      // Focus that leaves with the window (a message box, another program) or for a popup
      // menu is no exit from the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        RunField(&PowerFlow::LeaveField, field);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::paintEvent(QPaintEvent*) {
  // The immediate redraw of a label from inside an operation only draws; the fields are
  // rewritten when the window paints of its own accord.
  if (painting_ || repainting_) return;
  {
    const QScopedValueRollback<bool> guard(painting_, true);
    flow_.FormPaint();
  }
  ShowReadouts();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_) return;
  centred_ = true;
  if (const QScreen* desktop = screen()) {
    const QRect area = desktop->availableGeometry();
    move(area.x() + (area.width() - kOuterSize.width()) / 2,
         area.y() + (area.height() - kOuterSize.height()) / 2);
  }
}

void TForm1::Button1Click() {
  // Ends at once, also from inside a running design search: nothing is saved, and the
  // windows and the state need no tearing down.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

void TForm1::Button2Click() {
  s_.SolutionChosen = false;
  if (openDesign_) openDesign_();
  // A chosen solution's ratio is adopted on the next repaint, which closing the design window
  // need not cause by itself.
  update();
}

std::string TForm1::Text(MainControl control) const {
  const QWidget* widget = Widget(control);
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* field = qobject_cast<const QLineEdit*>(widget)) text = field->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) text = group->title();
  return text.toStdString();
}

void TForm1::SetText(MainControl control, std::string_view text) {
  QWidget* widget = Widget(control);
  const QString value = FromUtf8(text);
  // Writing the text a control already shows must not schedule a repaint: the paint handler
  // rewrites every field.
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text() == value) return;
    label->setText(value);
    FitLabel(label);
  } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    if (field->text() != value) field->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text() != value) button->setText(value);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    if (group->title() != value) group->setTitle(value);
  }
}

void TForm1::RepaintNow(MainControl control) {
  QWidget* widget = Widget(control);
  if (painting_ || !widget->isVisible()) return;
  const QScopedValueRollback<bool> guard(repainting_, true);
  widget->repaint();
}

void TForm1::ShowMessage(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TForm1::Focus(MainControl control) {
  if (!isActiveWindow()) activateWindow();
  Widget(control)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetVisible(MainControl control, bool visible) {
  Widget(control)->setVisible(visible);
}

void TForm1::SetEnabled(MainControl control, bool enabled) {
  Widget(control)->setEnabled(enabled);
}

void TForm1::SetReadOnly(MainControl control, bool readOnly) {
  if (auto* field = qobject_cast<QLineEdit*>(Widget(control))) field->setReadOnly(readOnly);
}

int TForm1::ItemIndex(MainControl group) const {
  const QButtonGroup* buttons = Buttons(group);
  return buttons != nullptr ? buttons->checkedId() : -1;
}

void TForm1::SetItemIndex(MainControl group, int index) {
  QButtonGroup* buttons = Buttons(group);
  if (buttons == nullptr) return;
  const QSignalBlocker blocker(buttons);
  if (QAbstractButton* item = buttons->button(index)) {
    item->setChecked(true);
  } else if (QAbstractButton* checked = buttons->checkedButton()) {
    buttons->setExclusive(false);
    checked->setChecked(false);
    buttons->setExclusive(true);
  }
}

void TForm1::SetItemEnabled(MainControl group, int index, bool enabled) {
  if (QButtonGroup* buttons = Buttons(group)) {
    if (QAbstractButton* item = buttons->button(index)) item->setEnabled(enabled);
  }
}

bool TForm1::Checked(MainControl box) const {
  const auto* check = qobject_cast<const QCheckBox*>(Widget(box));
  return check != nullptr && check->isChecked();
}

void TForm1::SetChecked(MainControl box, bool checked) {
  if (auto* check = qobject_cast<QCheckBox*>(Widget(box))) {
    const QSignalBlocker blocker(check);
    check->setChecked(checked);
  }
}

}  // namespace planetary

// The main window: builds its controls at their fixed places from the layout tables.

#include "ui/main_window/t_form1.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "core/power_flow/main_readout.h"
#include "ui/common/classic_controls.h"
#include "ui/common/menu_key.h"
#include "ui/common/reader_tree.h"
#include "ui/common/window_fit.h"
#include "ui/main_window/t_form1_layout.h"
#include "ui/pictures/gearbox_picture.h"

namespace planetary {

using namespace main_window_layout;

TForm1::TForm1(GearTrain& state, OpenDesign openDesign, QWidget* parent)
    : QWidget(parent), s_(state), flow_(state, *this), openDesign_(std::move(openDesign)) {
  setObjectName("Form1");
  setWindowTitle(kCaption);
  setFixedSize(kClientSize);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  SetWindowFont(this, kWindowFontPixels);
  SetReaderRole(this, QAccessible::Window);
  // Centred in the available area, with the frame the window manager gives it (the usual one
  // until that is known); its top-left corner at least within the area on a screen too small.
  new FrameFit(this, FrameFit::Showing::First, [this](const QRect& area, const QMargins& frame) {
    const QSize outer = frame.isNull() ? kOuterSize : kClientSize + FrameSize(frame);
    move(WithinScreen({area.x() + (area.width() - outer.width()) / 2,
                       area.y() + (area.height() - outer.height()) / 2},
                      outer, area));
  });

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

void TForm1::ShowDesignName(const QString& name, bool modified) {
  designName_ = name;
  // "[*]" is where Qt shows the mark of unsaved changes.
  setWindowTitle(name.isEmpty() ? kCaption : kCaption + QString(" \u2014 ") + name + "[*]");
  setWindowModified(!name.isEmpty() && modified);
}

void TForm1::AddFileActions(const QList<QAction*>& actions) {
  addActions(actions);
}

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
    OpenMenuOnShiftF10(field);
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

}  // namespace planetary

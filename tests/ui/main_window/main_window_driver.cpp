// Drives the real main window through its widgets.

#include "main_window_driver.h"

#include <QEvent>
#include <QTest>

MainWindowDriver::MainWindowDriver() {
  state_.StartDesignWindow();
  form_ =
      std::make_unique<planetary::TForm1>(state_, [this]() -> std::optional<planetary::HandOver> {
        ++designOpened;
        ratioAtOpen = state_.Ratio;
        if (design) return design(state_);
        return std::nullopt;
      });
  form_->installEventFilter(this);
}

MainWindowDriver::~MainWindowDriver() = default;

bool MainWindowDriver::Start() {
  form_->show();
  if (!QTest::qWaitForWindowExposed(form_.get())) return false;
  if (!QTest::qWaitFor([this] { return paints_ > 0; })) return false;
  return Activate();
}

bool MainWindowDriver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_.get() && event->type() == QEvent::Paint) ++paints_;
  return QObject::eventFilter(watched, event);
}

QWidget* MainWindowDriver::Control(const QString& name) const {
  return form_->findChild<QWidget*>(name);
}

QLineEdit* MainWindowDriver::Field(const QString& name) const {
  return form_->findChild<QLineEdit*>(name);
}

QString MainWindowDriver::Text(const QString& name) const {
  QWidget* control = Control(name);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  return QString("<no control %1>").arg(name);
}

void MainWindowDriver::Type(const QString& name, const QString& text) {
  QLineEdit* field = Field(name);
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Delete);
  } else {
    QTest::keyClicks(field, text);
  }
}

void MainWindowDriver::PressEnter(const QString& name) {
  QTest::keyClick(Field(name), Qt::Key_Return);
}

void MainWindowDriver::TypeAndEnter(const QString& name, const QString& text) {
  Type(name, text);
  PressEnter(name);
}

void MainWindowDriver::Click(const QString& name) {
  QWidget* control = Control(name);
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

bool MainWindowDriver::Activate() {
  form_->activateWindow();
  return QTest::qWaitForWindowActive(form_.get());
}

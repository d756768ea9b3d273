#pragma once
// A fresh state and main window, shown and painted once, and the user's gestures on it:
// typing into a field, Enter, clicking items, boxes and buttons.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "core/gear/gear_train.h"
#include "ui/main_window/t_form1.h"

class MainWindowDriver : public QObject {
 public:
  MainWindowDriver();
  ~MainWindowDriver() override;

  // Shows the window and waits for its first paint; false if it never came.
  bool Start();

  planetary::GearTrain& State() { return state_; }
  planetary::TForm1& Form() { return *form_; }
  QWidget* Control(const QString& name) const;
  QLineEdit* Field(const QString& name) const;
  // The text a label or field shows.
  QString Text(const QString& name) const;
  // The paint events the window received so far.
  int Paints() const { return paints_; }

  // How often the design window was opened, and what the state held at the time.
  int designOpened = 0;
  double ratioAtOpen = 0;
  // What the design window does to the state while it is open, and what it hands over.
  std::function<std::optional<planetary::HandOver>(planetary::GearTrain&)> design;

  // Clicks into the field (the previous field is left), replaces its text by typing.
  void Type(const QString& field, const QString& text);
  void PressEnter(const QString& field);
  void TypeAndEnter(const QString& field, const QString& text);
  // Clicks a radio item, check box or button on its caption, where a user aims.
  void Click(const QString& name);
  // Makes the window active again after a modal box, so that keys reach it.
  bool Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  planetary::GearTrain state_;
  std::unique_ptr<planetary::TForm1> form_;
  int paints_ = 0;
};

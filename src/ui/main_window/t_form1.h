#pragma once
// The main window: nine fields for power, speed and torque of the three members, the ratio
// field, the flow arrows, the pictures and the choices of the blocked member and the torque
// input. It routes keys, field exits, clicks and repaints to the power-flow operations.

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/gear/gear_train.h"
#include "core/gear/hand_over.h"
#include "core/power_flow/main_view.h"
#include "core/power_flow/power_flow.h"
#include "ui/common/control_table.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace planetary {

class TForm1 : public QWidget, public MainView {
  Q_OBJECT
 public:
  static constexpr const char* kCaption =
      "FREE Transformation and splitting of power and torque - simple planetary gearbox "
      "(differential)";

  // `openDesign` shows the design window modally and returns, when it is closed, what it hands
  // over.
  using OpenDesign = std::function<std::optional<HandOver>()>;
  TForm1(GearTrain& state, OpenDesign openDesign, QWidget* parent = nullptr);
  ~TForm1() override;

  std::string Text(MainControl control) const override;
  void SetText(MainControl control, std::string_view text) override;
  void RepaintNow(MainControl control) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  void Focus(MainControl control) override;
  void SetVisible(MainControl control, bool visible) override;
  void SetEnabled(MainControl control, bool enabled) override;
  void SetReadOnly(MainControl control, bool readOnly) override;
  int ItemIndex(MainControl group) const override;
  void SetItemIndex(MainControl group, int index) override;
  void SetItemEnabled(MainControl group, int index, bool enabled) override;
  bool Checked(MainControl box) const override;
  void SetChecked(MainControl box, bool checked) override;
  bool Enabled(MainControl control) const override;

  // The window's state as a design file keeps it, and a state opened from a file.
  MainState State() const { return flow_.State(); }
  void RestoreState(const MainState& state);
  // The name of the open design file, without folder and extension; empty while none is open.
  // The title shows it after the window's caption, marked while it has unsaved changes.
  QString DesignName() const { return designName_; }
  void ShowDesignName(const QString& name, bool modified);
  // Actions of the program's files: entries of the window's menu and shortcuts.
  void AddFileActions(const QList<QAction*>& actions);
  // Asked before "End" or the close box ends the program; false keeps it running.
  void SetMayEnd(std::function<bool()> mayEnd) { mayEnd_ = std::move(mayEnd); }

 signals:
  // An operation may have changed the powers, speeds, torques, ratio or version: windows that
  // follow the load case read it again.
  void stateChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr int kFieldCount = kEditFields;

  void BuildLabels();
  void BuildFields();
  static void FitLabel(QLabel* label);
  QGroupBox* BuildRadioGroup(const char* name, const QString& title, const QRect& place,
                             const QStringList& items, const QString& accessiblePrefix,
                             QButtonGroup*& buttons);
  void BuildTorqueBoxes();
  void BuildButtons();
  void SetTabOrder();
  void Register(QWidget* widget);
  QWidget* Widget(MainControl control) const;
  QButtonGroup* Buttons(MainControl group) const;
  // Runs a power-flow operation; focus changes made meanwhile are the program's, not exits.
  void Run(void (PowerFlow::*operation)());
  // Runs a field event (Enter, leaving) of Edit1 … Edit10 (index 0 … 9) the same way.
  void RunField(void (PowerFlow::*event)(MainControl), int field);
  int FieldIndex(QObject* object) const;
  // The names a screen reader reads for the fields, the pictures and the value labels, after
  // every operation that may have changed the version or a shown value.
  void ShowReadouts();
  // "Copy values": the version, the ratio and the nine members' values to the clipboard.
  void CopyValues();
  void Button1Click();
  void Button2Click();

  GearTrain& s_;
  PowerFlow flow_;
  OpenDesign openDesign_;
  std::function<bool()> mayEnd_;
  QString designName_;
  ControlTable<MainControl, kMainControls> controls_;
  std::array<QLineEdit*, kFieldCount> fields_{};  // Edit1 … Edit10
  QButtonGroup* blocked_ = nullptr;               // items of RadioGroup1
  QButtonGroup* torqueInput_ = nullptr;           // items of RadioGroup2
  QAction* copyValues_ = nullptr;                 // "Copy values"
  bool running_ = false;                          // a power-flow operation is running
  bool painting_ = false;                         // inside the window's paint handler
  bool repainting_ = false;                       // a label is being redrawn at once
};

}  // namespace planetary

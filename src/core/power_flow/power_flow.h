#pragma once
// The main window's calculations: entries of power, speed, torque and ratio, the blocked and
// the differential derivations, the version switching and the version-dependent presentation.
// Every operation works on the shared state and reports through the MainView.

#include <array>

#include "core/gear/gear_train.h"
#include "core/gear/hand_over.h"
#include "core/power_flow/main_state.h"
#include "core/power_flow/main_view.h"

namespace planetary {

class PowerFlow {
 public:
  PowerFlow(GearTrain& state, MainView& view) : s_(state), view_(view) {}

  // True while "Differential" is the blocked choice (versions 7 to 15).
  bool Differential = false;

  // Window creation: state start values, then the window settings that depend on them.
  void FormCreate();

  // Field entries: convert, check, derive, redisplay.
  void EnterP1();
  void EnterP2();
  void EnterPU();
  void EnterN1();
  void EnterN2();
  void EnterNU();
  void EnterT1();
  void EnterT2();
  void EnterTU();
  void EnterRatio();
  void ApplyRatio();
  void ShowResults();

  // The window's events of the ten fields. Enter always runs the field's entry operation;
  // leaving the field runs it only when its text is not the one the program last wrote there
  // (the user edited it, or it waits to be confirmed after a refusal or a correction).
  void EnterField(MainControl field);
  void LeaveField(MainControl field);
  void FieldEdited(MainControl field);

  // Differential mode.
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void SolveDifferentialInputs();
  void SolveDifferential();

  // Version switching and repaint.
  void RadioGroup1Click();
  void RadioGroup2Click();
  void RecomputeForVersion();
  void RecomputeFromDifferential();
  // Every repaint: the fields from the state, nothing adopted.
  void FormPaint();
  // Once, when the design window hands a selected set over: its teeth and ratio, the output's
  // speed and the torques carried over from the input member (RecomputeForVersion).
  void AdoptDesign(const HandOver& handOver);

  // Version label, ratio text, arrows, read-only fields, ratio symbol and picture.
  void ShowVersion();

  // The window's state as a design file holds it, and a state opened from one: the choices,
  // boxes, shown controls and fields as the operations that reach that state leave them.
  MainState State() const;
  void Restore(const MainState& state);

  // Shown when a value passes its own checks but the quantities derived from it would leave
  // the range of doubles.
  static constexpr std::string_view kOutOfRangeMessage =
      "The result is out of the range of numbers that can be calculated";
  // Shown when an entry in differential mode would leave another member with a power or speed
  // that is not greater than zero.
  static constexpr std::string_view kNotPositiveMessage =
      "Power and rotation speed of the other members must stay greater than zero";

 private:
  void EnterMember(MemberQuantity entered);
  bool PassesOutputLimit(MemberQuantity entered, double value, MainControl field);
  void DeriveBlocked(MemberQuantity entered);
  void CheckBoxClick(int k);
  // Shows the controls of blocked mode with `blocked` (0 … 2) held, or of differential mode (3).
  void ShowMode(int blocked);
  void CarryOver(double power);
  double& Quantity(MemberQuantity q);
  // Keeps the field's text through repaints until the field is entered again.
  void Hold(MainControl field);
  void Reject(MainControl field, std::string_view message);
  // The entry operation takes the field's text: from here on it is the program's again.
  void TakeText(MainControl field);
  // Writes a text the user has to confirm: it counts as typed, and repaints keep it.
  void Propose(MainControl field, std::string_view text);
  // Writes a value into a field, unless the field holds a text waiting for confirmation.
  void ShowField(MainControl field, std::string_view text);

  GearTrain& s_;
  MainView& view_;
  std::array<bool, kEditFields> edited_{};  // typed into since the program last wrote it
  std::array<bool, kEditFields> held_{};    // refused or proposed text, kept until entered
};

}  // namespace planetary

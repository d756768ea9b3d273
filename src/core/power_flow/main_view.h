#pragma once
// What the power-flow operations need of the main window; the Qt window implements it and
// the tests drive the operations through a recording fake.

#include <string>
#include <string_view>

#include "core/gear/user_messages.h"

namespace planetary {

// The main window's controls that the operations touch, named as in the window.
enum class MainControl {
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Edit7,
  Edit8,
  Edit9,
  Edit10,
  Label4,  // version
  Label6,
  Label7,
  Label8,  // P-row arrows of members 2, U, 1
  Label19,
  Label20,
  Label21,  // n-row arrows of members 2, U, 1
  Label33,
  Label34,
  Label35,  // T-row arrows of members 2, U, 1
  Label44,
  Label45,
  Label46,
  Label47,
  Label48,  // ratio row
  Label49,  // satellite speed
  Label51,
  Label52,
  Label53,
  Label54,
  Label55,
  Label56,  // teeth labels
  Image1,
  Image2,
  Image3,
  Image4,
  Image5,
  Image6,
  Image7,
  RadioGroup1,
  RadioGroup2,
  GroupBox1,
  CheckBox1,
  CheckBox2,
  CheckBox3,
  Button2,
};

// Edit1 … Edit10 lead the enumeration, so a field's index is its enumerator.
inline constexpr int kEditFields = 10;

// The control's name in the window (its objectName).
std::string_view ControlName(MainControl control);

// The flow arrows (P, n, T rows) and the fields (P, n, T) of each member, indexed
// 0 sun gear 1, 1 ring gear 2, 2 carrier U.
inline constexpr MainControl kMemberArrows[3][3] = {
    {MainControl::Label8, MainControl::Label21, MainControl::Label35},
    {MainControl::Label6, MainControl::Label19, MainControl::Label33},
    {MainControl::Label7, MainControl::Label20, MainControl::Label34}};
inline constexpr MainControl kMemberFields[3][3] = {
    {MainControl::Edit1, MainControl::Edit4, MainControl::Edit7},
    {MainControl::Edit2, MainControl::Edit5, MainControl::Edit8},
    {MainControl::Edit3, MainControl::Edit6, MainControl::Edit9}};

inline constexpr std::string_view kRightArrow = "\u2192";
inline constexpr std::string_view kLeftArrow = "\u2190";

class MainView {
 public:
  virtual ~MainView() = default;

  virtual std::string Text(MainControl control) const = 0;
  virtual void SetText(MainControl control, std::string_view text) = 0;
  // Redraws a label at once, not at the next paint.
  virtual void RepaintNow(MainControl control) = 0;
  // A modal box with one OK button; returns when it is closed.
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
  virtual void Focus(MainControl control) = 0;

  virtual void SetVisible(MainControl control, bool visible) = 0;
  virtual void SetEnabled(MainControl control, bool enabled) = 0;
  virtual void SetReadOnly(MainControl control, bool readOnly) = 0;

  // Radio groups: the selected item index and per-item enabling. Setting a selection from
  // here must not run the group's click handler.
  virtual int ItemIndex(MainControl group) const = 0;
  virtual void SetItemIndex(MainControl group, int index) = 0;
  virtual void SetItemEnabled(MainControl group, int index, bool enabled) = 0;

  // Check boxes; setting the state from here must not run the box's click handler.
  virtual bool Checked(MainControl box) const = 0;
  virtual void SetChecked(MainControl box, bool checked) = 0;
};

}  // namespace planetary

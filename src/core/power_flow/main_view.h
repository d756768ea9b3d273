#pragma once
// What the power-flow operations need of the main window; the Qt window implements it and
// the tests drive the operations through a recording fake.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/gear/user_messages.h"

namespace planetary {

// The main window's controls that the operations touch, listed once: the enumeration, the
// names and the count follow from this list. X(name) for each, named as in the window.
// clang-format off
#define PLANETARY_MAIN_CONTROLS(X)                                                    \
  X(Edit1) X(Edit2) X(Edit3) X(Edit4) X(Edit5) X(Edit6) X(Edit7) X(Edit8) X(Edit9)     \
  X(Edit10)                                                                           \
  X(Label4)                        /* version */                                      \
  X(Label6) X(Label7) X(Label8)    /* P-row arrows of members 2, U, 1 */              \
  X(Label19) X(Label20) X(Label21) /* n-row arrows of members 2, U, 1 */              \
  X(Label33) X(Label34) X(Label35) /* T-row arrows of members 2, U, 1 */              \
  X(Label44) X(Label45) X(Label46) X(Label47) X(Label48) /* ratio row */              \
  X(Label49)                       /* satellite speed */                              \
  X(Label51) X(Label52) X(Label53) X(Label54) X(Label55) X(Label56) /* teeth */       \
  X(Image1) X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(Image7)               \
  X(RadioGroup1) X(RadioGroup2) X(GroupBox1) X(CheckBox1) X(CheckBox2) X(CheckBox3)   \
  X(Button2)
// clang-format on

#define PLANETARY_CONTROL_ENUMERATOR(name) name,
enum class MainControl { PLANETARY_MAIN_CONTROLS(PLANETARY_CONTROL_ENUMERATOR) };
#undef PLANETARY_CONTROL_ENUMERATOR

#define PLANETARY_CONTROL_ONE(name) +1
inline constexpr std::size_t kMainControls = 0 PLANETARY_MAIN_CONTROLS(PLANETARY_CONTROL_ONE);
#undef PLANETARY_CONTROL_ONE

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

// The differential's boxes 1, 2, U.
inline constexpr MainControl kCheckBoxes[3] = {MainControl::CheckBox1, MainControl::CheckBox2,
                                               MainControl::CheckBox3};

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
  // Whether a control takes input (SetEnabled's last word).
  virtual bool Enabled(MainControl control) const = 0;
};

}  // namespace planetary

#pragma once
// Where the main window's controls stand: the window and font sizes and the tables of labels
// and fields, with the texts they show before the operations write them.

#include <QColor>
#include <QSize>
#include <iterator>
#include <optional>

#include "core/gear/member_quantity.h"
#include "core/power_flow/main_view.h"

namespace planetary::main_window_layout {

inline constexpr QSize kClientSize(783, 507);
// The window's outer size with a usual frame; the client area is what is laid out.
inline constexpr QSize kOuterSize(799, 546);
inline constexpr int kWindowFontPixels = 16;

// A label's colour: the window's own, black or a member's.
enum class Ink { Default, Black, Red, Blue, Green };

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

inline constexpr const char* kRight = "\u2192";
inline constexpr const char* kLeft = "\u2190";
inline constexpr const char* kDash = "\u2014";

// In the order they are stacked: a subscript lies above the letter or blanks it belongs to.
inline constexpr LabelLayout kLabels[] = {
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
  std::optional<MemberQuantity> quantity;  // the member's quantity it holds; none: the ratio
};

inline constexpr int kFieldWidth = 72;
inline constexpr int kFieldHeight = 28;

// Edit1 … Edit10.
inline constexpr FieldLayout kFields[] = {
    {458, 141, "80.0", false, kP1}, {700, 117, "", true, kP2},
    {700, 167, "", false, kPU},     {458, 246, "", false, kN1},
    {699, 222, "", true, kN2},      {700, 272, "", false, kNU},
    {457, 348, "", false, kT1},     {699, 324, "", true, kT2},
    {699, 375, "", false, kTU},     {457, 44, "3.000", false, std::nullopt},
};
static_assert(std::size(kFields) == kEditFields);

// The operations' table of the members' fields holds the same fields as this one.
constexpr bool MemberFieldsAgree() {
  for (int member = 0; member < 3; ++member) {
    for (QuantityKind kind : {QuantityKind::Power, QuantityKind::Speed, QuantityKind::Torque}) {
      const MainControl field = kMemberFields[member][static_cast<int>(kind)];
      if (kFields[static_cast<int>(field)].quantity != QuantityOf(member, kind)) return false;
    }
  }
  return !kFields[static_cast<int>(MainControl::Edit10)].quantity;
}
static_assert(MemberFieldsAgree(), "kFields and kMemberFields name the same member fields");

// The colour of an ink, from the members' colours; invalid for the window's own.
QColor ColourOf(Ink ink);

}  // namespace planetary::main_window_layout

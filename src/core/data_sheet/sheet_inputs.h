#pragma once
// The load-capacity inputs of the data sheet, their defaults and their entries: a typed text is
// converted as in the other windows, checked against its bounds, and taken only when both pass.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/strength/set_rating.h"

namespace planetary::data_sheet {

// The editable fields, in their order on the sheet.
enum class SheetField {
  kFaceWidth,
  kHlimSun,
  kHlimSatellite,
  kHlimRing,
  kFlimSun,
  kFlimSatellite,
  kFlimRing,
  kKA,
  kKGamma,
  kGrade,
  kKHBeta,
  kSHMin,
  kSFMin
};
inline constexpr int kSheetFieldCount = 13;

struct SheetInputs {
  double faceWidth = 0;               // b [mm]
  std::array<int, 3> steel{0, 0, 0};  // index into kGearSteels, by strength::Gear
  std::array<double, 3> sigmaHlim{};  // [N/mm²], by strength::Gear
  std::array<double, 3> sigmaFlim{};  // [N/mm²]
  double kA = 1;
  double kGamma = 1;
  int grade = 7;
  double kHBeta = 1;
  double sHMin = 1.0, sFMin = 1.4;
  // Face width and Kγ follow the set (10·mn, the table by K) until the user enters them.
  bool faceWidthEntered = false, kGammaEntered = false;
  friend bool operator==(const SheetInputs&, const SheetInputs&) = default;
};

// The defaults for a set of module mn with K satellites: b = 10·mn, case-hardened steel for all
// three gears, KA = 1, Kγ from the table, grade 7, KHβ = 1, SHmin = 1.0, SFmin = 1.4.
SheetInputs DefaultInputs(double mn, int satellites);

// The defaults that follow the set, for the inputs the user has not entered.
void FollowSet(SheetInputs& inputs, double mn, int satellites);

// Takes a field's text into `inputs`; on refusal returns the message and changes nothing.
std::optional<std::string> EnterField(SheetInputs& inputs, SheetField field, std::string_view text);

// A steel from the table for a gear, with its limits.
void ChooseSteel(SheetInputs& inputs, strength::Gear gear, int steel);

// The value of a real field (every field but the grade).
double RealField(const SheetInputs& inputs, SheetField field);

// The field's text as the sheet shows it.
std::string FieldText(const SheetInputs& inputs, SheetField field);

// The field's name and unit, e.g. "Face width b", "mm"; the unit is empty for factors.
std::string_view FieldName(SheetField field);
std::string_view FieldUnit(SheetField field);

// The rating inputs of the sheet for a load case.
strength::RatingInputs RatingInputsOf(const SheetInputs& inputs, double t1, double sunSpeed,
                                      int satellites);

}  // namespace planetary::data_sheet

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
  kSFMin,
  kRootRadiusSun,
  kRootRadiusSatellite,
  kCutterTeeth,
  kCutterShift,
  kCutterTipRadius,
  kLife,
  kPeakFactor,
  kOil,
  kFlankRoughness,
  kRootRoughness,
  kRingRim,
  kKV
};
inline constexpr int kSheetFieldCount = 25;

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
  // The tools that cut the roots: the root radius ρfP of the sun's and the satellite's racks
  // (ISO 53 profile A, dedendum 1.25) and the ring's pinion cutter (addendum 1.25).
  std::array<double, 2> rackRootRadius{0.38, 0.38};  // [mn], sun, satellite
  int cutterTeeth = 0;                               // z0
  double cutterShift = 0;                            // x0
  double cutterTipRadius = 0.38;                     // ρa0 [mn]
  double lifeHours = 0;       // required life Lh [h]; 0: the endurance limit ("endurance")
  double peakFactor = 2;      // the static check's peak torque over T1
  double nu40 = 220;          // the oil's viscosity at 40 °C [mm²/s], ISO VG 220
  double flankRoughness = 3;  // Rz of the flanks [µm]
  double rootRoughness = 10;  // Rz of the root fillets [µm]
  double ringRim = 0;         // the ring's rim thickness sR [mm]; 0: solid ("solid")
  double kV = 0;              // KV of both meshes as entered; 0: computed ("computed")
  // Face width, Kγ and the cutter's teeth follow the set (10·mn, the table by K, the satellite's
  // teeth) until the user enters them.
  bool faceWidthEntered = false, kGammaEntered = false, cutterTeethEntered = false;
  friend bool operator==(const SheetInputs&, const SheetInputs&) = default;
};

// The defaults for a set of module mn with K satellites of zS teeth: b = 10·mn, case-hardened
// steel for all three gears, KA = 1, Kγ from the table, grade 7, KHβ = 1, SHmin = 1.0,
// SFmin = 1.4, racks of root radius 0.38, the ring's cutter of zS teeth, x0 = 0, ρa0 = 0.38.
SheetInputs DefaultInputs(double mn, int satellites, int satelliteTeeth);

// The defaults that follow the set, for the inputs the user has not entered.
void FollowSet(SheetInputs& inputs, double mn, int satellites, int satelliteTeeth);

// The answer to a decimal comma in a field: the sheet, as the other windows, reads a point.
inline constexpr std::string_view kDecimalPointMessage =
    "Invalid format of the number: type the decimal separator as a point (12.5, not 12,5).";

// Takes a field's text into `inputs`; on refusal returns the message and changes nothing.
std::optional<std::string> EnterField(SheetInputs& inputs, SheetField field, std::string_view text);

// A steel from the table for a gear, with its limits.
void ChooseSteel(SheetInputs& inputs, strength::Gear gear, int steel);

// A field's value, a whole number for the integer fields (the grade, the cutter's teeth), and
// the value set, unchecked (EnterField checks a text).
bool IsIntegerField(SheetField field);
double FieldValue(const SheetInputs& inputs, SheetField field);
void SetFieldValue(SheetInputs& inputs, SheetField field, double value);

// The field's text as the sheet shows it.
std::string FieldText(const SheetInputs& inputs, SheetField field);

// The field's name and unit, e.g. "Face width b", "mm"; the unit is empty for factors.
std::string_view FieldName(SheetField field);
std::string_view FieldUnit(SheetField field);

// The rating inputs of the sheet for a load case.
strength::RatingInputs RatingInputsOf(const SheetInputs& inputs, double t1, double sunSpeed,
                                      int satellites);

}  // namespace planetary::data_sheet

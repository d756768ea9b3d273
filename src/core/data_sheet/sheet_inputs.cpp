// Defaults, bounds and texts of the sheet's inputs.

#include "core/data_sheet/sheet_inputs.h"

#include <algorithm>
#include <cstddef>

#include "core/gear/number_text.h"
#include "core/strength/gear_steels.h"
#include "core/strength/load_sharing.h"

namespace planetary::data_sheet {
namespace {

using strength::Gear;
using strength::IndexOf;

struct FieldInfo {
  std::string_view name;
  std::string_view unit;
  double low, high;  // admitted closed range
  std::string_view message;
  std::string_view word = {};  // a text that stands for the value 0 ("endurance")
};

// Bounds: what a rating of real gears can take. KA, Kγ and KHβ are at least 1 by definition.
constexpr std::array<FieldInfo, kSheetFieldCount> kFields{{
    {"Face width b", "mm", 0.001, 10000, "The face width b must lie between 0.001 and 10000 mm."},
    {"Contact endurance limit \u03c3Hlim of the sun gear", "N/mm\u00b2", 1, 5000,
     "\u03c3Hlim must lie between 1 and 5000 N/mm\u00b2."},
    {"Contact endurance limit \u03c3Hlim of the satellite", "N/mm\u00b2", 1, 5000,
     "\u03c3Hlim must lie between 1 and 5000 N/mm\u00b2."},
    {"Contact endurance limit \u03c3Hlim of the ring gear", "N/mm\u00b2", 1, 5000,
     "\u03c3Hlim must lie between 1 and 5000 N/mm\u00b2."},
    {"Bending endurance limit \u03c3Flim of the sun gear", "N/mm\u00b2", 1, 2000,
     "\u03c3Flim must lie between 1 and 2000 N/mm\u00b2."},
    {"Bending endurance limit \u03c3Flim of the satellite", "N/mm\u00b2", 1, 2000,
     "\u03c3Flim must lie between 1 and 2000 N/mm\u00b2."},
    {"Bending endurance limit \u03c3Flim of the ring gear", "N/mm\u00b2", 1, 2000,
     "\u03c3Flim must lie between 1 and 2000 N/mm\u00b2."},
    {"Application factor KA", "", 1, 10, "The application factor KA must lie between 1 and 10."},
    {"Load-sharing factor K\u03b3", "", 1, 5,
     "The load-sharing factor K\u03b3 must lie between 1 and 5."},
    {"Accuracy grade (ISO 1328)", "", 5, 12,
     "The accuracy grade must be a whole number from 5 to 12."},
    {"Face load factor KH\u03b2 = KF\u03b2", "", 1, 10,
     "The face load factor KH\u03b2 must lie between 1 and 10."},
    {"Required safety against pitting SHmin", "", 0.1, 10,
     "The required safety SHmin must lie between 0.1 and 10."},
    {"Required safety against tooth breakage SFmin", "", 0.1, 10,
     "The required safety SFmin must lie between 0.1 and 10."},
    // A rack's or cutter's tip rounding fits its 20° tooth space up to 0.47 mn.
    {"Root radius \u03c1fP of the sun gear's rack", "mn", 0, 0.47,
     "The root radius \u03c1fP must lie between 0 and 0.47 mn."},
    {"Root radius \u03c1fP of the satellite's rack", "mn", 0, 0.47,
     "The root radius \u03c1fP must lie between 0 and 0.47 mn."},
    {"Teeth z0 of the ring gear's pinion cutter", "", 8, 500,
     "The cutter's teeth z0 must be a whole number from 8 to 500."},
    {"Profile shift x0 of the ring gear's pinion cutter", "", -1, 1,
     "The cutter's profile shift x0 must lie between -1 and 1."},
    {"Tip radius \u03c1a0 of the ring gear's pinion cutter", "mn", 0, 0.47,
     "The cutter's tip radius \u03c1a0 must lie between 0 and 0.47 mn."},
    {"Required life Lh", "h", 1, 1e7,
     "The required life Lh must lie between 1 and 10000000 h, or read \"endurance\".", "endurance"},
    {"Peak torque of the static check over T1", "", 1, 20,
     "The peak factor must lie between 1 and 20."},
    {"Oil viscosity \u03bd40 (the ISO VG grade)", "mm\u00b2/s", 2, 3200,
     "The oil's viscosity \u03bd40 must lie between 2 and 3200 mm\u00b2/s."},
    {"Roughness Rz of the flanks", "\u00b5m", 0.1, 100,
     "The roughness Rz must lie between 0.1 and 100 \u00b5m."},
    {"Roughness Rz of the root fillets", "\u00b5m", 0.1, 100,
     "The roughness Rz must lie between 0.1 and 100 \u00b5m."},
    {"Rim thickness sR of the ring gear under its roots", "mm", 0.001, 10000,
     "The rim thickness sR must lie between 0.001 and 10000 mm, or read \"solid\".", "solid"},
    {"Dynamic factor KV of both meshes", "", 1, 10,
     "KV must lie between 1 and 10, or read \"computed\".", "computed"},
}};

bool IsInteger(SheetField field) {
  return field == SheetField::kGrade || field == SheetField::kCutterTeeth;
}

int* IntegerOf(SheetInputs& in, SheetField field) {
  return field == SheetField::kGrade ? &in.grade : &in.cutterTeeth;
}

const FieldInfo& Info(SheetField field) {
  return kFields[static_cast<std::size_t>(field)];
}

double* RealOf(SheetInputs& in, SheetField field) {
  switch (field) {
    case SheetField::kFaceWidth:
      return &in.faceWidth;
    case SheetField::kHlimSun:
      return &in.sigmaHlim[IndexOf(Gear::kSun)];
    case SheetField::kHlimSatellite:
      return &in.sigmaHlim[IndexOf(Gear::kSatellite)];
    case SheetField::kHlimRing:
      return &in.sigmaHlim[IndexOf(Gear::kRing)];
    case SheetField::kFlimSun:
      return &in.sigmaFlim[IndexOf(Gear::kSun)];
    case SheetField::kFlimSatellite:
      return &in.sigmaFlim[IndexOf(Gear::kSatellite)];
    case SheetField::kFlimRing:
      return &in.sigmaFlim[IndexOf(Gear::kRing)];
    case SheetField::kKA:
      return &in.kA;
    case SheetField::kKGamma:
      return &in.kGamma;
    case SheetField::kKHBeta:
      return &in.kHBeta;
    case SheetField::kSHMin:
      return &in.sHMin;
    case SheetField::kSFMin:
      return &in.sFMin;
    case SheetField::kRootRadiusSun:
      return &in.rackRootRadius[0];
    case SheetField::kRootRadiusSatellite:
      return &in.rackRootRadius[1];
    case SheetField::kCutterShift:
      return &in.cutterShift;
    case SheetField::kCutterTipRadius:
      return &in.cutterTipRadius;
    case SheetField::kLife:
      return &in.lifeHours;
    case SheetField::kPeakFactor:
      return &in.peakFactor;
    case SheetField::kOil:
      return &in.nu40;
    case SheetField::kFlankRoughness:
      return &in.flankRoughness;
    case SheetField::kRootRoughness:
      return &in.rootRoughness;
    case SheetField::kRingRim:
      return &in.ringRim;
    case SheetField::kKV:
      return &in.kV;
    case SheetField::kGrade:
    case SheetField::kCutterTeeth:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

SheetInputs DefaultInputs(double mn, int satellites, int satelliteTeeth) {
  SheetInputs in;
  for (const Gear gear : {Gear::kSun, Gear::kSatellite, Gear::kRing}) ChooseSteel(in, gear, 0);
  FollowSet(in, mn, satellites, satelliteTeeth);
  return in;
}

void FollowSet(SheetInputs& inputs, double mn, int satellites, int satelliteTeeth) {
  if (!inputs.faceWidthEntered) inputs.faceWidth = 10 * mn;
  if (!inputs.kGammaEntered) inputs.kGamma = strength::DefaultLoadSharing(satellites);
  if (!inputs.cutterTeethEntered) inputs.cutterTeeth = satelliteTeeth;
}

std::optional<std::string> EnterField(SheetInputs& inputs, SheetField field,
                                      std::string_view text) {
  const FieldInfo& info = Info(field);
  if (IsInteger(field)) {
    const Converted<std::int32_t> c = ConvertInteger(text);
    if (c.code != 0) return std::string(kInvalidFormatMessage);
    if (c.value < info.low || c.value > info.high) return std::string(info.message);
    *IntegerOf(inputs, field) = c.value;
    if (field == SheetField::kCutterTeeth) inputs.cutterTeethEntered = true;
    return std::nullopt;
  }
  if (!info.word.empty() && text == info.word) {
    *RealOf(inputs, field) = 0;
    return std::nullopt;
  }
  const Converted<double> c = ConvertReal(text);
  if (c.code != 0) {
    // A number written with a decimal comma, as a comma region writes it.
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    if (pointed != text && ConvertReal(pointed).code == 0) return std::string(kDecimalPointMessage);
    return std::string(info.word.empty() ? kInvalidFormatMessage : info.message);
  }
  if (!(c.value >= info.low && c.value <= info.high)) return std::string(info.message);
  *RealOf(inputs, field) = c.value;
  if (field == SheetField::kFaceWidth) inputs.faceWidthEntered = true;
  if (field == SheetField::kKGamma) inputs.kGammaEntered = true;
  return std::nullopt;
}

void ChooseSteel(SheetInputs& inputs, Gear gear, int steel) {
  const strength::GearSteel& s = strength::kGearSteels[static_cast<std::size_t>(steel)];
  inputs.steel[IndexOf(gear)] = steel;
  inputs.sigmaHlim[IndexOf(gear)] = s.sigmaHlim;
  inputs.sigmaFlim[IndexOf(gear)] = s.sigmaFlim;
}

std::string FieldText(const SheetInputs& inputs, SheetField field) {
  if (IsInteger(field)) return IntegerText(static_cast<int>(FieldValue(inputs, field)));
  const double value = FieldValue(inputs, field);
  if (!Info(field).word.empty() && value <= 0) return std::string(Info(field).word);
  return ShortestText(value);
}

std::string_view FieldName(SheetField field) {
  return Info(field).name;
}

std::string_view FieldUnit(SheetField field) {
  return Info(field).unit;
}

strength::RatingInputs RatingInputsOf(const SheetInputs& in, double t1, double sunSpeed,
                                      int satellites) {
  strength::RatingInputs r;
  r.t1 = t1;
  r.sunSpeed = sunSpeed;
  r.satellites = satellites;
  r.faceWidth = in.faceWidth;
  for (const Gear gear : {Gear::kSun, Gear::kSatellite, Gear::kRing}) {
    strength::GearSteel s =
        strength::kGearSteels[static_cast<std::size_t>(in.steel[IndexOf(gear)])];
    s.sigmaHlim = in.sigmaHlim[IndexOf(gear)];
    s.sigmaFlim = in.sigmaFlim[IndexOf(gear)];
    r.steels[IndexOf(gear)] = s;
  }
  r.kA = in.kA;
  r.kGamma = in.kGamma;
  r.grade = in.grade;
  r.kHBeta = in.kHBeta;
  r.sHMin = in.sHMin;
  r.sFMin = in.sFMin;
  for (std::size_t i = 0; i < r.racks.size(); ++i) r.racks[i].rhoFP = in.rackRootRadius[i];
  r.ringCutter.z0 = in.cutterTeeth;
  r.ringCutter.x0 = in.cutterShift;
  r.ringCutter.rhoA0 = in.cutterTipRadius;
  r.lifeHours = in.lifeHours;
  r.peakFactor = in.peakFactor;
  r.nu40 = in.nu40;
  r.flankRoughness = in.flankRoughness;
  r.rootRoughness = in.rootRoughness;
  r.ringRim = in.ringRim;
  r.kV = in.kV;
  return r;
}

bool IsIntegerField(SheetField field) {
  return IsInteger(field);
}

double FieldValue(const SheetInputs& inputs, SheetField field) {
  SheetInputs copy = inputs;
  return IsInteger(field) ? *IntegerOf(copy, field) : *RealOf(copy, field);
}

void SetFieldValue(SheetInputs& inputs, SheetField field, double value) {
  if (IsInteger(field)) {
    *IntegerOf(inputs, field) = static_cast<int>(value);
  } else {
    *RealOf(inputs, field) = value;
  }
}

}  // namespace planetary::data_sheet

// Defaults, bounds and texts of the sheet's inputs.

#include "core/data_sheet/sheet_inputs.h"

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
}};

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
    case SheetField::kGrade:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

SheetInputs DefaultInputs(double mn, int satellites) {
  SheetInputs in;
  for (const Gear gear : {Gear::kSun, Gear::kSatellite, Gear::kRing}) ChooseSteel(in, gear, 0);
  FollowSet(in, mn, satellites);
  return in;
}

void FollowSet(SheetInputs& inputs, double mn, int satellites) {
  if (!inputs.faceWidthEntered) inputs.faceWidth = 10 * mn;
  if (!inputs.kGammaEntered) inputs.kGamma = strength::DefaultLoadSharing(satellites);
}

std::optional<std::string> EnterField(SheetInputs& inputs, SheetField field,
                                      std::string_view text) {
  const FieldInfo& info = Info(field);
  if (field == SheetField::kGrade) {
    const Converted<std::int32_t> c = ConvertInteger(text);
    if (c.code != 0) return std::string(kInvalidFormatMessage);
    if (c.value < info.low || c.value > info.high) return std::string(info.message);
    inputs.grade = c.value;
    return std::nullopt;
  }
  const Converted<double> c = ConvertReal(text);
  if (c.code != 0) return std::string(kInvalidFormatMessage);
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
  if (field == SheetField::kGrade) return IntegerText(inputs.grade);
  return ShortestText(RealField(inputs, field));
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
  return r;
}

double RealField(const SheetInputs& inputs, SheetField field) {
  SheetInputs copy = inputs;
  return *RealOf(copy, field);
}

}  // namespace planetary::data_sheet

// The sheet's figures and rows. Numbers in the program's own fixed point, whatever the locale.

#include "core/data_sheet/data_sheet.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/rotation_sense.h"
#include "core/strength/gear_steels.h"

namespace planetary::data_sheet {
namespace {

using strength::Gear;

constexpr double kDegree = std::numbers::pi / 180;

std::string Number(double value, int decimals) {
  if (std::isnan(value)) return "\u2014";
  if (std::isinf(value)) return "\u221e";
  return FixedText(value, 0, decimals);
}

class Rows {
 public:
  void Heading(std::string_view name) { rows_.push_back({std::string(name), {}, {}, {}, true}); }
  void Add(std::string_view name, std::string value, std::string_view unit = {},
           std::optional<checks::Verdict> verdict = {}) {
    rows_.push_back({std::string(name), std::move(value), std::string(unit), verdict, false});
  }
  void Real(std::string_view name, double value, int decimals, std::string_view unit = {}) {
    Add(name, Number(value, decimals), unit);
  }
  std::vector<SheetRow> Take() { return std::move(rows_); }

 private:
  std::vector<SheetRow> rows_;
};

struct GearNames {
  Gear gear;
  const char* title;  // "Sun gear"
  const char* index;  // "1"
};
constexpr GearNames kGears[] = {{Gear::kSun, "sun gear", "1"},
                                {Gear::kSatellite, "satellite", "S"},
                                {Gear::kRing, "ring gear", "2"}};

std::string Of(const char* symbol, const GearNames& g) {
  return std::string(symbol) + g.index + " of the " + g.title;
}

void GearRows(Rows& rows, const GearNames& g, const GearFigures& f) {
  rows.Add(std::string("Teeth z") + g.index + " of the " + g.title, IntegerText(f.z));
  if (g.gear == Gear::kRing) {
    rows.Real(
        "Profile shift x2 of the ring gear (as listed: the ring's teeth count negative in "
        "its mesh, a positive x2 thickens them)",
        f.x, 4);
  } else {
    rows.Real("Profile shift " + Of("x", g), f.x, 4);
  }
  rows.Real("Reference diameter " + Of("d", g), f.d, 3, "mm");
  rows.Real("Base diameter " + Of("db", g), f.db, 3, "mm");
  rows.Real("Tip diameter " + Of("da", g), f.da, 3, "mm");
  rows.Real("Root diameter " + Of("df", g) + " (dedendum 1.25\u00b7mn)", f.df, 3, "mm");
}

void MeshRows(Rows& rows, std::string_view mesh, const MeshFigures& m) {
  const std::string of = std::string(" of the ") + std::string(mesh) + " mesh";
  rows.Real("Working transverse pressure angle \u03b1wt" + of, m.alphaWt / kDegree, 4, "\u00b0");
  rows.Real("Working centre distance aw" + of, m.aw, 3, "mm");
  rows.Real("Transverse contact ratio \u03b5\u03b1" + of, m.epsilonAlpha, 3);
  rows.Real("Overlap ratio \u03b5\u03b2" + of, m.epsilonBeta, 3);
  rows.Real("Total contact ratio \u03b5\u03b3" + of, m.epsilonGamma, 3);
  rows.Real("Tip shortening k" + of, m.tipShortening, 4, "mn");
}

void ContactRows(Rows& rows, std::string_view mesh, const strength::MeshRating& m,
                 double required) {
  const std::string of = std::string(" of the ") + std::string(mesh) + " mesh";
  rows.Real("Tangential force per satellite Ft" + of, m.ft, 1, "N");
  rows.Real("Pitch-line speed relative to the carrier v" + of, m.v, 3, "m/s");
  rows.Real("Ratio of the teeth u" + of, m.u, 4);
  rows.Real("Zone factor ZH" + of, m.zH, 4);
  rows.Real("Elasticity factor ZE" + of, m.zE, 1, "\u221aN/mm\u00b2");
  rows.Real("Contact ratio factor Z\u03b5" + of, m.zEpsilon, 4);
  rows.Real("Helix angle factor Z\u03b2" + of, m.zBeta, 4);
  rows.Real("Dynamic factor KV" + of, m.kV, 4);
  rows.Real("Contact stress \u03c3H" + of, m.sigmaH, 1, "N/mm\u00b2");
  rows.Add("Safety against pitting SH" + of, Number(m.sH, 3), "", JudgeSafety(m.sH, required));
}

void RootRows(Rows& rows, const GearNames& g, const strength::RootRating& r, double required) {
  const std::string of = std::string(" of the ") + g.title;
  rows.Real("Form factor YF" + of, r.yF, 4);
  rows.Real("Load distribution factor f\u03b5 (in YF)" + of, r.fEpsilon, 4);
  rows.Real("Stress correction factor YS" + of, r.yS, 4);
  rows.Real("Helix angle factor Y\u03b2" + of, r.yBeta, 4);
  rows.Real("Mean stress factor YM" + of, r.yM, 2);
  rows.Real("Root stress \u03c3F" + of, r.sigmaF, 1, "N/mm\u00b2");
  rows.Add("Safety against tooth breakage SF" + of, Number(r.sF, 3), "",
           JudgeSafety(r.sF, required));
}

std::string FigureName(strength::Figure f) {
  switch (f) {
    case strength::Figure::kContactSunSatellite:
      return "SH of the sun\u2013satellite mesh";
    case strength::Figure::kContactSatelliteRing:
      return "SH of the satellite\u2013ring mesh";
    case strength::Figure::kRootSun:
      return "SF of the sun gear";
    case strength::Figure::kRootSatellite:
      return "SF of the satellite";
    case strength::Figure::kRootRing:
      return "SF of the ring gear";
  }
  return {};
}

}  // namespace

double SunSpeedOverCarrier(const LoadState& load) {
  // A blocked member's sense is 0, and so is its speed.
  const int sun = RotationSense(load.version, kSun);
  const int carrier = RotationSense(load.version, kCarrier);
  return std::abs(sun * load.n1 - carrier * load.nU);
}

DataSheet ComputeSheet(const SheetSet& set, const LoadState& load, const SheetInputs& inputs) {
  DataSheet sheet;
  sheet.geometry = DescribeGeometry(set.derived, set.results, inputs.faceWidth, set.ratio,
                                    set.target, set.deviation);
  sheet.rating = strength::RateSet(
      sheet.geometry.derived,
      RatingInputsOf(inputs, load.t1, SunSpeedOverCarrier(load), load.satellites));
  return sheet;
}

checks::Verdict JudgeSafety(double safety, double required) {
  if (!(safety >= required)) return checks::Verdict::kFault;
  if (safety < 1.1 * required) return checks::Verdict::kWarning;
  return checks::Verdict::kOk;
}

std::vector<SheetRow> SheetRows(const SheetSet& set, const LoadState& load,
                                const SheetInputs& inputs, const DataSheet& sheet) {
  Rows rows;
  rows.Heading("Load case (from the main window)");
  rows.Add("Version", IntegerText(load.version));
  rows.Real("Sun torque T1", load.t1, 2, "Nm");
  rows.Real("Sun speed n1", load.n1, 1, "rev/min");
  rows.Real("Carrier speed nU", load.nU, 1, "rev/min");
  rows.Real("Sun speed relative to the carrier |n1 \u2212 nU|", SunSpeedOverCarrier(load), 1,
            "rev/min");
  rows.Add("Satellites K", IntegerText(load.satellites));

  rows.Heading("Load-capacity inputs");
  rows.Add(FieldName(SheetField::kFaceWidth), FieldText(inputs, SheetField::kFaceWidth),
           FieldUnit(SheetField::kFaceWidth));
  for (const GearNames& g : kGears) {
    const auto steel = static_cast<std::size_t>(inputs.steel[strength::IndexOf(g.gear)]);
    rows.Add(std::string("Material of the ") + g.title,
             std::string(strength::kGearSteels[steel].name));
  }
  for (int f = static_cast<int>(SheetField::kHlimSun); f < kSheetFieldCount; ++f) {
    const auto field = static_cast<SheetField>(f);
    rows.Add(FieldName(field), FieldText(inputs, field), FieldUnit(field));
  }

  const SheetGeometry& g = sheet.geometry;
  const checks::GearSet& s = set.set;
  rows.Heading("Geometry");
  rows.Real("Normal module mn", s.mn, 4, "mm");
  rows.Real("Normal pressure angle \u03b1n", s.alphaN / kDegree, 4, "\u00b0");
  rows.Real("Helix angle \u03b2", s.beta / kDegree, 4, "\u00b0");
  rows.Real("Addendum factor h*aS", s.haS, 4);
  GearRows(rows, kGears[0], g.sun);
  rows.Real("Working diameter dw1 of the sun gear", g.sunSatellite.dwPinion, 3, "mm");
  GearRows(rows, kGears[1], g.satellite);
  rows.Real("Working diameter dwS of the satellite in the sun mesh", g.sunSatellite.dwWheel, 3,
            "mm");
  rows.Real("Working diameter dwS of the satellite in the ring mesh", g.satelliteRing.dwPinion, 3,
            "mm");
  GearRows(rows, kGears[2], g.ring);
  rows.Real("Working diameter dw2 of the ring gear", g.satelliteRing.dwWheel, 3, "mm");
  MeshRows(rows, "sun\u2013satellite", g.sunSatellite);
  MeshRows(rows, "satellite\u2013ring", g.satelliteRing);
  rows.Real("Ratio of the teeth u", g.ratio, 4);
  rows.Real("Target ratio", g.target, 4);
  rows.Real("Deviation of the ratio", g.deviation, 3, "%");

  rows.Heading("Checks");
  for (std::size_t i = 0; i < g.checks.lines.size(); ++i) {
    rows.Add(g.checks.lines[i], {}, {}, g.results.results[i].verdict);
  }

  const strength::SetRating& r = sheet.rating;
  rows.Heading("Load capacity (endurance rating)");
  ContactRows(rows, "sun\u2013satellite", r.sunSatellite, inputs.sHMin);
  ContactRows(rows, "satellite\u2013ring", r.satelliteRing, inputs.sHMin);
  for (const GearNames& gear : kGears) {
    RootRows(rows, gear, r.roots[strength::IndexOf(gear.gear)], inputs.sFMin);
  }
  const double margin = r.margins[static_cast<std::size_t>(r.weakest)];
  rows.Add("Weakest safety", FigureName(r.weakest), "", JudgeSafety(margin, 1.0));
  rows.Real("Weakest safety over its required value", margin, 3);
  rows.Real("Face width at which the weakest safety is its required value", r.requiredFaceWidth, 2,
            "mm");
  rows.Real("Largest sun torque T1 the set carries at this face width", r.largestT1, 2, "Nm");
  rows.Add("Note", std::string(kRatingNote));
  return rows.Take();
}

std::string CopyText(const std::vector<SheetRow>& rows) {
  std::string text;
  for (const SheetRow& row : rows) {
    text += row.name;
    if (!row.heading) text += '\t' + row.value + '\t' + row.unit;
    text += '\n';
  }
  return text;
}

std::string RowReadout(const SheetRow& row) {
  if (row.heading || row.value.empty()) return row.name;
  std::string text = row.name + " = " + row.value;
  if (!row.unit.empty()) text += ' ' + row.unit;
  return text;
}

}  // namespace planetary::data_sheet

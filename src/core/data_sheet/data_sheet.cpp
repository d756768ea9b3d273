// The sheet's figures and rows. Numbers in the program's own fixed point; the region's decimal
// separator enters only as the rows are shown and copied.

#include "core/data_sheet/data_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <utility>

#include "core/checks/check_texts.h"
#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/rotation_sense.h"
#include "core/strength/gear_steels.h"
#include "core/strength/surface_factors.h"
#include "core/strength/transverse_load.h"

namespace planetary::data_sheet {
namespace {

using strength::Gear;

constexpr double kDegree = std::numbers::pi / 180;

std::string Number(double value, int decimals) {
  return FigureText(value, decimals);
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

const GearNames& NamesOf(Gear gear) {
  return kGears[strength::IndexOf(gear)];
}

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
  const char* tool = g.gear == Gear::kRing ? " (cut by its pinion cutter)" : " (cut by its rack)";
  rows.Real("Root diameter " + Of("df", g) + tool, f.df, 3, "mm");
}

void MeshRows(Rows& rows, std::string_view mesh, const MeshFigures& m) {
  const std::string of = std::string(" of the ") + std::string(mesh) + " mesh";
  rows.Real("Working transverse pressure angle \u03b1wt" + of, m.alphaWt / kDegree, 4, "\u00b0");
  rows.Real("Working centre distance aw" + of, m.aw, 3, "mm");
  rows.Real("Transverse contact ratio \u03b5\u03b1" + of, m.epsilonAlpha, 3);
  rows.Real("Overlap ratio \u03b5\u03b2" + of, m.epsilonBeta, 3);
  rows.Real("Total contact ratio \u03b5\u03b3" + of, m.epsilonGamma, 3);
  rows.Real("Tip alteration k" + of + " (a negative one lengthens no tip)", m.tipShortening, 4,
            "mn");
}

std::string FlankOf(const GearNames& g, const std::string& of) {
  return std::string(" of the ") + g.title + "'s flank" + of;
}

void FlankRows(Rows& rows, const std::string& of, const GearNames& g, const char* factor,
               const strength::FlankRating& f, double required) {
  const std::string flank = FlankOf(g, of);
  rows.Real(std::string(factor) + flank, f.zBD, 4);
  rows.Real("Life factor ZNT" + flank, f.zNT, 4);
  rows.Real("Lubricant factor ZL" + flank, f.zL, 4);
  rows.Real("Speed factor ZV" + flank, f.zV, 4);
  rows.Real("Roughness factor ZR" + flank, f.zR, 4);
  rows.Real("Work hardening factor ZW" + flank, f.zW, 4);
  rows.Real("Size factor ZX" + flank, f.zX, 4);
  rows.Real("Contact stress \u03c3H" + flank, f.sigmaH, 1, "N/mm\u00b2");
  rows.Add("Safety against pitting SH" + flank, Number(f.sH, 3), "", JudgeSafety(f.sH, required));
}

constexpr const char* kAtPeak = " at the peak torque";

// A mesh at the peak torque: each flank's static life factor, stress and safety.
void PeakContactRows(Rows& rows, std::string_view mesh, const strength::MeshRating& m,
                     double required) {
  const std::string of = std::string(" of the ") + std::string(mesh) + " mesh";
  for (const auto& [gear, f] :
       {std::pair{m.pinionGear, m.pinion}, std::pair{m.wheelGear, m.wheel}}) {
    const std::string flank = FlankOf(NamesOf(gear), of);
    rows.Real("Static life factor ZNT" + flank, f.zNT, 4);
    rows.Real("Contact stress \u03c3H" + flank + kAtPeak, f.sigmaH, 1, "N/mm\u00b2");
    rows.Add("Safety against pitting SH" + flank + kAtPeak, Number(f.sH, 3), "",
             JudgeSafety(f.sH, required));
  }
}

void PeakRootRows(Rows& rows, const GearNames& g, const strength::RootRating& r, double required) {
  const std::string of = std::string(" of the ") + g.title;
  rows.Real("Static life factor YNT" + of, r.yNT, 4);
  rows.Real("Root stress \u03c3F" + of + kAtPeak, r.sigmaF, 1, "N/mm\u00b2");
  rows.Add("Safety against tooth breakage SF" + of + kAtPeak, Number(r.sF, 3), "",
           JudgeSafety(r.sF, required));
}

void ContactRows(Rows& rows, std::string_view mesh, const strength::MeshRating& m, double required,
                 bool kVEntered) {
  const std::string of = std::string(" of the ") + std::string(mesh) + " mesh";
  rows.Real("Tangential force per satellite Ft" + of, m.ft, 1, "N");
  rows.Real("Pitch-line speed relative to the carrier v" + of, m.v, 3, "m/s");
  rows.Add("Pinion (fewer teeth)" + of, std::string(NamesOf(m.pinionGear).title));
  rows.Real("Ratio of the teeth u" + of, m.u, 4);
  rows.Real("Zone factor ZH" + of, m.zH, 4);
  rows.Real("Elasticity factor ZE" + of, m.zE, 1, "√N/mm²");
  rows.Real("Contact ratio factor Zε" + of, m.zEpsilon, 4);
  rows.Real("Helix angle factor Zβ" + of, m.zBeta, 4);
  // The simplified KV holds in the subcritical range; an entered KV stands as it is.
  const bool outside = !kVEntered && !(m.resonance <= strength::kSubcriticalLimit);
  rows.Add("Dynamic factor KV" + of + (kVEntered ? " (entered)" : ""), Number(m.kV, 4), "",
           outside ? std::optional(checks::Verdict::kWarning) : std::nullopt);
  rows.Add("Resonance ratio N" + of + " (the simplified KV holds up to 0.85)",
           Number(m.resonance, 3), "",
           m.resonance <= strength::kSubcriticalLimit ? checks::Verdict::kOk
                                                      : checks::Verdict::kWarning);
  rows.Real("Transverse load factor KH\u03b1" + of, m.kHAlpha, 4);
  rows.Real("Transverse load factor KF\u03b1" + of, m.kFAlpha, 4);
  rows.Real("Nominal contact stress at the pitch point σH0" + of, m.sigmaH0, 1, "N/mm²");
  FlankRows(rows, of, NamesOf(m.pinionGear), "Single pair contact factor ZB", m.pinion, required);
  FlankRows(rows, of, NamesOf(m.wheelGear), "Single pair contact factor ZD", m.wheel, required);
}

void RootRows(Rows& rows, const GearNames& g, const strength::RootRating& r, double required,
              bool thinRim) {
  const std::string of = std::string(" of the ") + g.title;
  rows.Real("Form factor YF" + of, r.yF, 4);
  rows.Real("Load distribution factor f\u03b5 (in YF)" + of, r.fEpsilon, 4);
  rows.Real("Stress correction factor YS" + of, r.yS, 4);
  rows.Real("Helix angle factor Y\u03b2" + of, r.yBeta, 4);
  rows.Real("Mean stress factor YM" + of, r.yM, 2);
  rows.Real("Life factor YNT" + of, r.yNT, 4);
  rows.Real("Relative notch sensitivity factor Y\u03b4relT" + of, r.yDelta, 4);
  rows.Real("Relative surface factor YRrelT" + of, r.yR, 4);
  rows.Real("Size factor YX" + of, r.yX, 4);
  if (g.gear == Gear::kRing) {
    // The standard's rim factor does not reach a rim of 1.75 mn or thinner.
    rows.Add("Rim thickness factor YB" + of, Number(r.yB, 4), "",
             thinRim ? std::optional(checks::Verdict::kFault) : std::nullopt);
  }
  rows.Real("Root stress \u03c3F" + of, r.sigmaF, 1, "N/mm\u00b2");
  rows.Add("Safety against tooth breakage SF" + of, Number(r.sF, 3), "",
           JudgeSafety(r.sF, required));
}

std::string FigureName(strength::Figure f) {
  static constexpr const char* kNames[] = {
      "SH of the sun gear's flank",
      "SH of the satellite's flank in the sun\u2013satellite mesh",
      "SH of the satellite's flank in the satellite\u2013ring mesh",
      "SH of the ring gear's flank",
      "SF of the sun gear",
      "SF of the satellite",
      "SF of the ring gear"};
  const auto index = static_cast<std::size_t>(f);
  constexpr std::size_t kLoads = std::size(kNames);
  return index < kLoads ? kNames[index] : kNames[index - kLoads] + std::string(kAtPeak);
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
  const strength::RatingInputs rating =
      RatingInputsOf(inputs, load.t1, SunSpeedOverCarrier(load), load.satellites);
  sheet.geometry =
      DescribeGeometry(set.derived, set.results, rating, set.ratio, set.target, set.deviation);
  sheet.rating = strength::RateSet(sheet.geometry.derived, rating);
  return sheet;
}

bool LoadBeyondRating(const LoadState& load, const DataSheet& sheet) {
  if (!(std::abs(load.t1) <= kMostRatedTorque)) return true;
  const strength::SetRating& r = sheet.rating;
  bool overflow = false;
  for (const strength::LoadRating* l : {static_cast<const strength::LoadRating*>(&r), &r.peak}) {
    for (const strength::MeshRating* m : {&l->sunSatellite, &l->satelliteRing}) {
      overflow = overflow || std::isinf(m->pinion.sigmaH) || std::isinf(m->wheel.sigmaH);
    }
    for (const strength::RootRating& root : l->roots) {
      overflow = overflow || std::isinf(root.sigmaF);
    }
  }
  return overflow;
}

std::string FigureText(double value, int decimals) {
  if (std::isnan(value)) return "\u2014";
  if (std::isinf(value)) return "\u221e";
  if (std::abs(value) >= 1e15) return GeneralText(value, 6);
  return FixedText(value, 0, decimals);
}

std::string MarkNote(checks::Verdict verdict) {
  switch (verdict) {
    case checks::Verdict::kFault:
      return "Red: a fault \u2014 a safety below its required value, or a check beyond its limit.";
    case checks::Verdict::kWarning:
      return "Amber: a warning \u2014 a safety that meets its required value by less than 10 % "
             "(below 1.1 times it), or a check near its limit.";
    case checks::Verdict::kOk:
      break;
  }
  return {};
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
  if (const std::optional<SatelliteClearance> c = ClearanceOf(g, load.satellites)) {
    rows.Real("Tip clearance between neighbouring satellites, by daS", c->byTip, 3, "mm");
    rows.Real(
        "Gap as the list's \"gap\" column gives it (the satellite's tip with the ring mesh's tip "
        "shortening kS2)",
        c->asListed, 3, "mm");
  }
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
  rows.Heading(inputs.lifeHours > 0 ? "Load capacity for the required life"
                                    : "Load capacity (endurance limit)");
  if (LoadBeyondRating(load, sheet)) {
    rows.Add("Load capacity",
             "not rated: the sun torque T1 = " + Number(load.t1, 2) +
                 " Nm is beyond what this rating covers (" + GeneralText(kMostRatedTorque, 6) +
                 " Nm at most)",
             "", checks::Verdict::kFault);
    rows.Add("Note", std::string(kRatingNote));
    return rows.Take();
  }
  for (const GearNames& gear : kGears) {
    // Counts of many digits read best as a mantissa and a power of ten.
    const double cycles = r.cycles[strength::IndexOf(gear.gear)];
    rows.Add(std::string("Load cycles NL of the ") + gear.title,
             std::isfinite(cycles) ? GeneralText(cycles, 4) : Number(cycles, 0));
  }
  const bool kVEntered = inputs.kV > 0;
  ContactRows(rows, "sun\u2013satellite", r.sunSatellite, inputs.sHMin, kVEntered);
  ContactRows(rows, "satellite\u2013ring", r.satelliteRing, inputs.sHMin, kVEntered);
  const bool thinRim = inputs.ringRim > 0 && inputs.ringRim <= strength::kThinnestRim * s.mn;
  for (const GearNames& gear : kGears) {
    RootRows(rows, gear, r.roots[strength::IndexOf(gear.gear)], inputs.sFMin, thinRim);
  }
  rows.Heading("Static check at the peak torque (KA = 1, static life factors)");
  rows.Real("Peak sun torque T1", load.t1 * inputs.peakFactor, 2, "Nm");
  PeakContactRows(rows, "sun\u2013satellite", r.peak.sunSatellite, inputs.sHMin);
  PeakContactRows(rows, "satellite\u2013ring", r.peak.satelliteRing, inputs.sHMin);
  for (const GearNames& gear : kGears) {
    PeakRootRows(rows, gear, r.peak.roots[strength::IndexOf(gear.gear)], inputs.sFMin);
  }
  const double margin = r.margins[static_cast<std::size_t>(r.weakest)];
  rows.Add("Weakest safety", FigureName(r.weakest), "", JudgeSafety(margin, 1.0));
  rows.Real("Weakest safety over its required value", margin, 3);
  rows.Real(std::string(kRequiredFaceWidthName), r.requiredFaceWidth, 2, "mm");
  rows.Real("Largest sun torque T1 the set carries at this face width", r.largestT1, 2, "Nm");
  rows.Add("Note", std::string(kRatingNote));
  return rows.Take();
}

std::string ValueText(const SheetRow& row, char separator) {
  std::string value = row.value;
  if (!value.empty() && ConvertReal(value).code == 0)
    std::replace(value.begin(), value.end(), '.', separator);
  return value;
}

std::string CopyText(const std::vector<SheetRow>& rows, char separator) {
  std::string text;
  for (const SheetRow& row : rows) {
    text += row.name;
    if (!row.heading) text += '\t' + ValueText(row, separator) + '\t' + row.unit;
    text += '\n';
  }
  return text;
}

std::string RowReadout(const SheetRow& row, char separator) {
  // A check's line ends with its verdict already.
  if (row.heading || row.value.empty()) return row.name;
  std::string text;
  // A marked row's verdict comes first, as the list's first cell reads it.
  if (row.verdict && *row.verdict != checks::Verdict::kOk) {
    text = std::string(checks::VerdictWord(*row.verdict)) + ": ";
  }
  text += row.name + " = " + ValueText(row, separator);
  if (!row.unit.empty()) text += ' ' + row.unit;
  return text;
}

}  // namespace planetary::data_sheet

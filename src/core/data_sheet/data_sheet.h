#pragma once
// The data sheet of a selected gear set: what it reads (the set, the load case of the gear-train
// state), what it computes (geometry and rating) and the rows it shows and copies, each a name,
// a value and a unit.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/checks/gear_checks.h"
#include "core/data_sheet/sheet_geometry.h"
#include "core/data_sheet/sheet_inputs.h"
#include "core/strength/set_rating.h"

namespace planetary::data_sheet {

// The selected set with the ratio figures the design window shows for it, and its geometry and
// checks as the selection worked them.
struct SheetSet {
  checks::GearSet set;
  double ratio = 0;               // u of the teeth in the version of the selection
  double target = 0;              // the ratio the listed sets were searched for
  double deviation = 0;           // [%]
  checks::SetGeometry derived;    // of `set`
  checks::GearSetChecks results;  // of `set`
};

// The load case from the gear-train state and the selection's number of satellites.
struct LoadState {
  int version = 0;
  double t1 = 0;          // [Nm]
  double n1 = 0, nU = 0;  // magnitudes as stored [rev/min]
  int satellites = 0;
  friend bool operator==(const LoadState&, const LoadState&) = default;
};

// |n1 − nU| with the senses of rotation of the version (the magnitudes as stored, each with its
// member's sense): the speed of the sun relative to the carrier, in rev/min.
double SunSpeedOverCarrier(const LoadState& load);

struct DataSheet {
  SheetGeometry geometry;
  strength::SetRating rating;
};

DataSheet ComputeSheet(const SheetSet& set, const LoadState& load, const SheetInputs& inputs);

// The largest sun torque the sheet rates [Nm]; beyond it, or where a stress overflows, the sheet
// names the load as beyond its rating instead of showing infinite stresses and zero safeties.
inline constexpr double kMostRatedTorque = 1e30;
bool LoadBeyondRating(const LoadState& load, const DataSheet& sheet);

// A figure as the sheet writes it: fixed point with `decimals` decimals, in exponent form
// ("7.6E303") where fixed point would run past 15 digits, "—" for none, "∞" for infinity.
std::string FigureText(double value, int decimals);

// A safety against its required value: below it a fault, within a tenth above it a warning.
checks::Verdict JudgeSafety(double safety, double required);
// What a row's red or amber mark means, for its tooltip; empty for an unmarked verdict.
std::string MarkNote(checks::Verdict verdict);

// The face width from which on every safety meets its required value: the crossing of the
// weakest safety, whichever figure is the weakest at that width.
inline constexpr std::string_view kRequiredFaceWidthName =
    "Smallest face width at which every safety meets its required value";

// What the rating covers and what it still simplifies, as the sheet states it.
inline constexpr std::string_view kRatingNote =
    "Rating after ISO 6336-1, -2 and -3:2019 (method B) with the limits of ISO 6336-5 (quality "
    "MQ): each flank with its ZB or ZD (from \u03b5\u03b2 = 1 on \u221afZCa, fZCa = 1.2 of flanks "
    "without "
    "profile modifications), life factors ZNT, YNT for the required life, ZL, ZV, ZR, "
    "ZW, Y\u03b4relT, YRrelT, YX, YB of the ring, YM by material, KH\u03b1 and KF\u03b1, and a "
    "static check at the peak torque. Still simplified: KV by the simplified method B unless "
    "entered; KH\u03b1 and KF\u03b1 with the tolerances of the grade, the coarser gear's "
    "fpt or ff\u03b1; KF\u03b2 = KH\u03b2 (an input); YDT = 1; ZX = 1; ZW at 285 HB; the life "
    "factors beyond their knee on the standard's lower line (0.85 at 10^10 cycles), "
    "\"endurance\" with ZNT = YNT = 1; below the knee of YNT the roots' Y\u03b4relT, YRrelT, "
    "YX at their reference values; the static check without ZL, ZV, ZR, Y\u03b4relT, YRrelT, "
    "YX; YF, YS with the load at the outer "
    "point of single tooth contact (of double contact from \u03b5\u03b1n = 2 on); racks of "
    "dedendum 1.25 mn, the ring's pinion cutter of addendum 1.25 mn; K\u03b3 by the number of "
    "satellites; a steady load without tooth modifications.";

struct SheetRow {
  std::string name;
  std::string value;
  std::string unit;
  std::optional<checks::Verdict> verdict;  // safeties and checks
  bool heading = false;                    // a section's title, name only
};

// Every row of the sheet: the load case, the inputs, the geometry, the checks and the rating.
std::vector<SheetRow> SheetRows(const SheetSet& set, const LoadState& load,
                                const SheetInputs& inputs, const DataSheet& sheet);

// The row's value as the sheet shows it: a number with `separator` as its decimal separator (the
// region's, so that a spreadsheet there takes it as a number), any other text as it is.
std::string ValueText(const SheetRow& row, char separator = '.');

// One tab-separated "name, value, unit" line per row, headings as their name alone.
std::string CopyText(const std::vector<SheetRow>& rows, char separator = '.');

// What a reader says for a row: "Tip diameter da1 of the sun gear = 59.924 mm", a red or
// amber one with its verdict first: "fault: Safety against tooth breakage SF of the satellite
// = 1.033".
std::string RowReadout(const SheetRow& row, char separator = '.');

}  // namespace planetary::data_sheet

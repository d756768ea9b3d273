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

// A safety against its required value: below it a fault, within a tenth above it a warning.
checks::Verdict JudgeSafety(double safety, double required);

// The endurance rating's simplifications, as the sheet states them.
inline constexpr std::string_view kRatingNote =
    "Endurance rating after ISO 6336 (parts 1, 2, 3, 5), simplified: life factors ZNT = YNT = 1; "
    "lubrication, speed, roughness, work-hardening and size factors 1; KH\u03b1 = KF\u03b1 = 1, "
    "KF\u03b2 = KH\u03b2; YB = YDT = 1; KV by the simplified method B; YF, YS by method B "
    "(ISO 6336-3:2019) for the load at the outer point of single tooth contact; sun and "
    "satellite cut by the rack of ISO 53 profile A, ring gear by a pinion cutter of the "
    "satellite's teeth (addendum 1.25 mn, tip radius 0.38 mn).";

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

// One tab-separated "name, value, unit" line per row, headings as their name alone.
std::string CopyText(const std::vector<SheetRow>& rows);

// What a reader says for a row: "Tip diameter da1 of the sun gear = 59.924 mm".
std::string RowReadout(const SheetRow& row);

}  // namespace planetary::data_sheet

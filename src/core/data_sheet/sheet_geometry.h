#pragma once
// The geometry of a selected gear set as its data sheet lists it: the circles of the three
// gears, the figures of both meshes, the ratio and the checks, all from the checks' derivation
// so that they agree with the sketch, the list and the tooltips.

#include <optional>

#include "core/checks/check_texts.h"
#include "core/checks/gear_checks.h"
#include "core/checks/gear_set.h"
#include "core/strength/set_rating.h"

namespace planetary::data_sheet {

// Diameters as magnitudes [mm]; the ring's x in the list's signed convention.
struct GearFigures {
  int z = 0;
  double x = 0;
  double d = 0, db = 0, da = 0, df = 0;
};

struct MeshFigures {
  double alphaWt = 0;        // working transverse pressure angle [rad]
  double aw = 0;             // working centre distance [mm]
  double dwPinion = 0;       // working pitch diameters [mm]: sun or satellite
  double dwWheel = 0;        // satellite or ring
  double epsilonAlpha = 0;   // transverse contact ratio
  double epsilonBeta = 0;    // overlap ratio at the sheet's face width
  double epsilonGamma = 0;   // total contact ratio
  double tipShortening = 0;  // [mn]
};

struct SheetGeometry {
  checks::SetGeometry derived;
  GearFigures sun, satellite, ring;
  MeshFigures sunSatellite, satelliteRing;
  double ratio = 0;      // u of the teeth in the version of the selection
  double target = 0;     // the ratio the main window asks for
  double deviation = 0;  // [%], as the list shows it
  checks::GearSetChecks results;
  checks::CheckTexts checks;
};

// Tip clearance between neighbouring satellites of K > 2 equally spaced [mm], 2·aw·sin(π/K) less
// a satellite tip diameter: by the sheet's daS (the tip of the sun mesh's shortening), and as the
// list's "gap" column takes it, by the tip the ring mesh's shortening kS2 would give.
struct SatelliteClearance {
  double byTip = 0;
  double asListed = 0;
};
std::optional<SatelliteClearance> ClearanceOf(const SheetGeometry& g, int satellites);

// The sheet's figures of a set's derived geometry and its checks, as a selection holds them. The
// rating's tools give the root diameters that it rates: the racks' dedendum for the sun and the
// satellite, the pinion cutter's path for the ring (of the satellite's teeth while its z0 is 0);
// its face width [mm] enters the overlap ratios.
SheetGeometry DescribeGeometry(const checks::SetGeometry& derived,
                               const checks::GearSetChecks& results,
                               const strength::RatingInputs& rating, double ratio, double target,
                               double deviation);
// The same for a set not yet derived and checked.
SheetGeometry DescribeGeometry(const checks::GearSet& set, const strength::RatingInputs& rating,
                               double ratio, double target, double deviation);

// The ring's cutter with its teeth resolved: the satellite's while z0 is 0.
strength::PinionCutter RingCutterOf(const checks::GearSet& set, strength::PinionCutter cutter);

}  // namespace planetary::data_sheet

#pragma once
// The geometry of a selected gear set as its data sheet lists it: the circles of the three
// gears, the figures of both meshes, the ratio and the checks, all from the checks' derivation
// so that they agree with the sketch, the list and the tooltips.

#include "core/checks/check_texts.h"
#include "core/checks/gear_checks.h"
#include "core/checks/gear_set.h"

namespace planetary::data_sheet {

// Root diameters come from the dedendum of the generating basic rack, 1.25·mn.
inline constexpr double kDedendumFactor = 1.25;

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

// The sheet's figures of a set's derived geometry and its checks, as a selection holds them;
// `faceWidth` [mm] enters the overlap ratios.
SheetGeometry DescribeGeometry(const checks::SetGeometry& derived,
                               const checks::GearSetChecks& results, double faceWidth, double ratio,
                               double target, double deviation);
// The same for a set not yet derived and checked.
SheetGeometry DescribeGeometry(const checks::GearSet& set, double faceWidth, double ratio,
                               double target, double deviation);

}  // namespace planetary::data_sheet

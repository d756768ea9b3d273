#pragma once
// The mass of a planetary stage for ranking its sets: steel over the face width, the sun and the
// satellites as cylinders of their reference diameters, the ring as an annulus from its root
// circle to a rim of 3·mn beyond it.

#include "core/checks/gear_set.h"
#include "core/strength/root_form.h"

namespace planetary::ranking {

inline constexpr double kSteelDensity = 7.85e-6;  // [kg/mm³] (7.85 kg/dm³)
inline constexpr double kRimModules = 3;          // the ring's rim beyond its root [mn]

// The ring's root diameter [mm] as `cutter` (of the satellite's teeth while its z0 is 0) cuts it,
// the root the rating and the sheet take.
double RingRootDiameter(const checks::SetGeometry& g, strength::PinionCutter cutter);

// The mass of sun, K satellites and ring per mm of face width [kg/mm].
double MassPerFaceWidth(const checks::SetGeometry& g, int satellites,
                        const strength::PinionCutter& cutter);
// A lower bound of it without the cutter: the ring's root taken at its tip circle, inside which
// no root lies.
double LeastMassPerFaceWidth(const checks::SetGeometry& g, int satellites);

}  // namespace planetary::ranking

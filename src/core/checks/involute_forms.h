#pragma once
// Textbook relations of involute gearing in the transverse section, the building blocks of the
// engineering checks. Lengths in mm, angles in radians; a relation that has no real value for
// its arguments (a tip circle inside its base circle) gives NaN.

#include "core/checks/gear_set.h"

namespace planetary::checks {

double Involute(double angle);

// Transverse contact ratio: the length of the path of contact between the two tip circles over
// the transverse base pitch pi·mt·cos alphaT.
double ExternalContactRatio(const GearCircles& pinion, const GearCircles& wheel, double aw,
                            double alphaTW, double mt, double alphaT);
double InternalContactRatio(const GearCircles& pinion, const GearCircles& ring, double aw,
                            double alphaTW, double mt, double alphaT);

// Normal tooth thickness at the tip circle of a gear with shift x.
double ExternalTipThickness(double x, const GearCircles& gear, double mn, double alphaN,
                            double beta);
double InternalTipThickness(double x, const GearCircles& ring, double mn, double alphaN,
                            double beta);

// Smallest shift at which a rack whose straight flank reaches haS·mn below its datum line
// generates z teeth without undercut: haS - z·sin² alphaT / (2·cos beta).
double UndercutLimit(int z, double haS, double alphaT, double beta);

// Roll length on the pinion from its base circle's tangency point to where the ring's tip circle
// meets the line of action: sqrt(ra2² - rb2²) - aw·sin alphaTW. Negative when the ring's tip
// reaches the pinion inside its base circle (involute interference).
double RingTipContactRollLength(const GearCircles& ring, double aw, double alphaTW);

}  // namespace planetary::checks

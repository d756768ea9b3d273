#pragma once
// The planetary sets the rating tests rate: 20/40/100 teeth, module 2, no shift, as a spur and
// as a 15° helical set, at the load case both tests share.

#include <cmath>
#include <numbers>

#include "core/checks/gear_set.h"
#include "core/strength/gear_steels.h"
#include "core/strength/set_rating.h"

namespace planetary::strength::test {

inline constexpr double kDegree = std::numbers::pi / 180;

inline checks::GearSet UnshiftedSet(double betaDeg) {
  checks::GearSet s;
  s.z1 = 20, s.zS = 40, s.z2 = 100;
  s.mn = 2;
  s.alphaN = 20 * kDegree;
  s.beta = betaDeg * kDegree;
  s.haS = 1;
  s.aw = (s.z1 + s.zS) * s.mn / std::cos(s.beta) / 2;  // no shift: the reference distance
  return s;
}

inline const RootRating& Root(const SetRating& r, Gear gear) {
  return r.roots[IndexOf(gear)];
}

// 100 Nm on the sun, 1000 rev/min against the carrier, three satellites, all gears of the
// through-hardened steel, KA = Kγ = KHβ = 1, grade 7, KHα = KFα = 1 entered (the hand figures
// leave them out).
inline RatingInputs LoadCase(double faceWidth) {
  RatingInputs in;
  in.t1 = 100;
  in.sunSpeed = 1000;
  in.satellites = 3;
  in.faceWidth = faceWidth;
  in.steels = {kGearSteels[1], kGearSteels[1], kGearSteels[1]};
  in.kA = 1;
  in.kGamma = 1;
  in.grade = 7;
  in.kHBeta = 1;
  in.kHAlpha = 1;
  in.sHMin = 1.0;
  in.sFMin = 1.4;
  return in;
}

}  // namespace planetary::strength::test

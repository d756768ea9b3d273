// Member quantities as arrays.

#include "core/power_flow/member_quantities.h"

#include <cmath>

#include "core/gear/arrangement.h"

namespace planetary {

MemberQuantities MemberQuantities::Of(const GearTrain& s) {
  return {{s.P1, s.P2, s.PU}, {s.N1, s.N2, s.NU}, {s.T1, s.T2, s.TU}};
}

void MemberQuantities::StoreTo(GearTrain& s) const {
  s.P1 = P[0], s.P2 = P[1], s.PU = P[2];
  s.N1 = N[0], s.N2 = N[1], s.NU = N[2];
  s.T1 = T[0], s.T2 = T[1], s.TU = T[2];
}

bool MemberQuantities::Finite() const {
  // Sums of magnitudes, so that the blocked member's reaction torque (a sum or difference of
  // the other two) is finite as well.
  for (const double* values : {P, N, T}) {
    if (!std::isfinite(std::abs(values[0]) + std::abs(values[1]) + std::abs(values[2]))) {
      return false;
    }
  }
  return true;
}

bool MemberQuantities::PowersAndSpeedsPositive() const {
  for (int m = 0; m < 3; ++m) {
    if (!(P[m] > 0) || !(N[m] > 0)) return false;
  }
  return true;
}

void MemberQuantities::BalanceBlockedTorque(int blocked) {
  if (blocked == kSun) T[kSun] = T[kCarrier] - T[kRing];
  if (blocked == kRing) T[kRing] = T[kCarrier] - T[kSun];
  if (blocked == kCarrier) T[kCarrier] = T[kRing] + T[kSun];
}

}  // namespace planetary

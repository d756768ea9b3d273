#pragma once
// The power, speed and torque of the three members as arrays indexed by member
// (0 sun gear 1, 1 ring gear 2, 2 carrier U).

#include "core/gear/gear_train.h"

namespace planetary {

inline double TorqueOf(double power, double speed) {
  return 30000 * power / (kPi * speed);
}
inline double PowerOf(double torque, double speed) {
  return torque * speed * kPi / 30000;
}
inline double SpeedOf(double power, double torque) {
  return 30000 * power / (kPi * torque);
}

struct MemberQuantities {
  double P[3];
  double N[3];
  double T[3];

  static MemberQuantities Of(const GearTrain& s);
  void StoreTo(GearTrain& s) const;
  bool Finite() const;
  bool PowersAndSpeedsPositive() const;
  // The blocked member's torque as the reaction that balances the other two.
  void BalanceBlockedTorque(int blocked);
};

}  // namespace planetary

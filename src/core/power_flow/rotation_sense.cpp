// Senses of rotation from the statics of a simple planetary gear: the sun's and the ring's
// torques act in one sense and the carrier's in the other (T1 : T2 : TU = z1 : z2 : -(z1 + z2)),
// and a member turns with its torque where power enters and against it where power leaves.

#include "core/power_flow/rotation_sense.h"

#include "core/gear/arrangement.h"

namespace planetary {

namespace {

// The sense of a member's torque times +1 where power enters, -1 where it leaves.
int TorqueSense(const Arrangement& a, int member) {
  if (member == a.blocked) return 0;
  const bool input = a.blockedKind ? member == a.input : a.inputs[static_cast<unsigned>(member)];
  const int torque = member == kCarrier ? -1 : 1;
  return input ? torque : -torque;
}

}  // namespace

int RotationSense(int version, int member) {
  const Arrangement& a = ArrangementOf(version);
  if (!a.blockedKind && !a.DifferentialKind()) return 1;
  // The driving member, the first in the order sun, ring, carrier when two drive.
  int driving = a.input;
  for (int m = kCarrier; m >= kSun; --m) {
    if (!a.blockedKind && a.inputs[static_cast<unsigned>(m)]) driving = m;
  }
  return TorqueSense(a, member) * TorqueSense(a, driving);
}

}  // namespace planetary

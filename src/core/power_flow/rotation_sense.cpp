// Senses of rotation from the statics of a simple planetary gear: the sun's and the ring's
// torques act in one sense and the carrier's in the other (T1 : T2 : TU = z1 : z2 : -(z1 + z2)),
// and a member turns with its torque where power enters and against it where power leaves.

#include "core/power_flow/rotation_sense.h"

#include "core/gear/arrangement.h"

namespace planetary {

int RotationSense(int version, int member) {
  const Arrangement& a = ArrangementOf(version);
  if (member == a.blocked) return 0;
  bool input = false;
  if (a.blockedKind) {
    input = member == a.input;
  } else if (a.DifferentialKind()) {
    input = a.inputs[static_cast<unsigned>(member)];
  } else {
    return 1;
  }
  const int torque = member == kCarrier ? -1 : 1;
  return input ? torque : -torque;
}

}  // namespace planetary

#pragma once
// The members' senses of rotation in each version, from the gear's statics. Speeds are stored
// as magnitudes; the satellite speed and the speed fields' descriptions need their signs.

namespace planetary {

// +1 or -1 for a running member, with +1 for the sense of the driving member (of the first
// in the order sun, ring, carrier when two drive); 0 for the blocked member. A number that is
// no version gives +1 for every member.
int RotationSense(int version, int member);

}  // namespace planetary

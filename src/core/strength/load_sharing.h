#pragma once
// How unevenly the satellites share the torque: the load-sharing factor Kγ of the most loaded
// satellite's meshes.

namespace planetary::strength {

// Kγ by the number of satellites, as the rating practice of epicyclic drives tabulates it for
// carriers and gears of ordinary accuracy without a floating member: 2 → 1.00, 3 → 1.10,
// 4 → 1.25, 5 → 1.35, 6 → 1.44, 7 → 1.47, and 1.50 for eight or more. Fewer than two: 1.
double DefaultLoadSharing(int satellites);

}  // namespace planetary::strength

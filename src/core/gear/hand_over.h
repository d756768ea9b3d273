#pragma once
// What the design window hands the main window when it is left after a selection: the teeth
// and their exact ratio in the version in force, adopted once.

#include <optional>

namespace planetary {

struct HandOver {
  int z1 = 0, zS = 0, z2 = 0;
  double ratio = 0;
  // The ratio becomes the target of the next search too ("Back"); the close box leaves that
  // target as it was.
  bool entered = true;
  friend bool operator==(const HandOver&, const HandOver&) = default;
};

// The ratio of the teeth z1, z2 in a blocked version, as GearTrain::RatioFromTeeth forms it;
// none in a differential version.
std::optional<double> RatioOfTeeth(int version, int z1, int z2);

}  // namespace planetary

#pragma once
// The main window's state as a value, as a design file holds it.

#include <array>

#include "core/gear/member_quantity.h"

namespace planetary {

// The main window's state: version, ratio, the members' values and the differential's boxes.
struct MainState {
  int version = 3;
  int blockedVersion = 3;  // the blocked version that leaving differential mode returns to
  double ratio = 4, ratioEntered = 4;
  double p1 = 0, p2 = 0, pU = 0;  // [kW]
  double n1 = 0, n2 = 0, nU = 0;  // [rev/min]
  double nS = 0;                  // [rev/min]
  double t1 = 0, t2 = 0, tU = 0;  // [Nm]
  int z1 = 30, zS = 30, z2 = 90;  // the teeth the main window counts with
  MemberQuantity lastEntry;
  std::array<bool, 3> inputs{};  // the differential's boxes 1, 2, U ticked (none outside it)
  std::array<bool, 3> boxesEnabled{true, true, true};
  friend bool operator==(const MainState&, const MainState&) = default;
};

}  // namespace planetary

// The load-sharing table.

#include "core/strength/load_sharing.h"

#include <array>

namespace planetary::strength {

double DefaultLoadSharing(int satellites) {
  constexpr std::array<double, 8> kByCount = {1.00, 1.00, 1.00, 1.10, 1.25, 1.35, 1.44, 1.47};
  if (satellites < 0) return 1.0;
  if (satellites >= static_cast<int>(kByCount.size())) return 1.50;
  return kByCount[static_cast<std::size_t>(satellites)];
}

}  // namespace planetary::strength

#pragma once
// Solutions of inv(a) = target by their exact target. A search meets the same few thousand
// targets millions of times (the target depends only on x1 + xS and z1 + zS, not on the ring),
// and a stored solution is the very value the Newton iteration gives.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace planetary {

class InvoluteCache {
 public:
  struct Entry {
    std::uint64_t key = 0;  // bits of the target
    bool filled = false;
    double angle = 0;     // the solution [rad]
    double cosAngle = 0;  // its cosine
  };

  // The one slot where `target` is kept: it holds that target's solution when Holds is true;
  // otherwise the caller computes the solution and stores it with Store.
  Entry& Slot(double target);
  static bool Holds(const Entry& entry, double target);
  static void Store(Entry& entry, double target, double angle, double cosAngle);

  static constexpr std::size_t kSlots = std::size_t{1} << 14;

 private:
  std::vector<Entry> slots_;  // allocated at the first use
};

}  // namespace planetary

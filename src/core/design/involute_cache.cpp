// A direct-mapped table of inverse-involute solutions keyed by the bits of their target, so
// that equal targets, and only equal ones (also -0 and +0 are told apart), share a solution.

#include "core/design/involute_cache.h"

#include <bit>

namespace planetary {
namespace {

std::uint64_t Key(double target) {
  return std::bit_cast<std::uint64_t>(target);
}

}  // namespace

InvoluteCache::Entry& InvoluteCache::Slot(double target) {
  if (slots_.empty()) slots_.resize(kSlots);
  constexpr int kShift = 64 - std::countr_zero(kSlots);
  // Fibonacci hashing: neighbouring targets spread over the table.
  return slots_[(Key(target) * 0x9E3779B97F4A7C15ull) >> kShift];
}

bool InvoluteCache::Holds(const Entry& entry, double target) {
  return entry.filled && entry.key == Key(target);
}

void InvoluteCache::Store(Entry& entry, double target, double angle, double cosAngle) {
  entry = {Key(target), true, angle, cosAngle};
}

}  // namespace planetary

#pragma once
// The critical section of ring roots over their continuously varying shift x2: worked exactly at
// the nodes of a grid of x2 (step kStep), shared by every thread of a ranking, and interpolated
// between them by the cubic through the four nearest nodes. The cubic's error is bounded by the
// fourth difference of five nodes, |Δ⁴|·(9/16)/24; where that bound exceeds kTolerance for any of
// chord, fillet radius and radius (a fillet that changes branch, a node without a 60° tangent)
// the section is worked exactly instead.

#include <array>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "core/strength/root_form.h"
#include "core/strength/set_rating.h"

namespace planetary::ranking {

class RingSections {
 public:
  static constexpr double kStep = 0.1;        // of x2
  static constexpr double kTolerance = 1e-5;  // [mn], on each of sFn, ρF and the radius

  explicit RingSections(double alphaN) : alphaN_(alphaN) {}

  // The nodes x2 = (k − 1 … k + 3)·kStep around x2 in [k·kStep, (k + 1)·kStep), for one cut.
  struct Stencil {
    std::array<strength::RootSection, 5> nodes;
  };
  Stencil StencilOf(const strength::RingCut& cut, double x2);

  // The section from a stencil, or the exact one where the bound exceeds the tolerance.
  strength::RootSection Section(const strength::RingCut& cut, const Stencil& stencil,
                                double x2) const;
  // The stencil's cell: k of x2.
  static std::int64_t Cell(double x2);

 private:
  struct Key {
    double zn, z0, x0, haP0, rhoA0;
    std::int64_t k;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  strength::RootSection Node(const strength::RingCut& cut, std::int64_t k);

  const double alphaN_;
  std::mutex mutex_;
  std::unordered_map<Key, strength::RootSection, Hash> nodes_;  // guarded by mutex_
};

}  // namespace planetary::ranking

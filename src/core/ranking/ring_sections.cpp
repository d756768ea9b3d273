// Nodes worked once by whichever thread needs them first; the cubic and its bound.

#include "core/ranking/ring_sections.h"

#include <bit>
#include <cmath>
#include <functional>

namespace planetary::ranking {
namespace {

// The cubic through nodes −1, 0, 1, 2 at t in [0, 1), and its error bound from the fourth
// difference of nodes −1 … 3; NaN where a node is.
struct Interpolated {
  double value, bound;
};

Interpolated Cubic(const std::array<double, 5>& f, double t) {
  const double w0 = -t * (t - 1) * (t - 2) / 6, w1 = (t + 1) * (t - 1) * (t - 2) / 2;
  const double w2 = -(t + 1) * t * (t - 2) / 2, w3 = (t + 1) * t * (t - 1) / 6;
  const double fourth = f[0] - 4 * f[1] + 6 * f[2] - 4 * f[3] + f[4];
  return {w0 * f[0] + w1 * f[1] + w2 * f[2] + w3 * f[3], std::abs(fourth) * 9.0 / 16 / 24};
}

}  // namespace

std::size_t RingSections::Hash::operator()(const Key& key) const {
  std::size_t h = std::hash<std::int64_t>()(key.k);
  for (const double v : {key.zn, key.z0, key.x0, key.haP0, key.rhoA0}) {
    h = h * 1000003u ^ std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(v));
  }
  return h;
}

std::int64_t RingSections::Cell(double x2) {
  return static_cast<std::int64_t>(std::floor(x2 / kStep));
}

strength::RootSection RingSections::Node(const strength::RingCut& cut, std::int64_t k) {
  const Key key{cut.zn, cut.cutter.z0, cut.cutter.x0, cut.cutter.haP0, cut.cutter.rhoA0, k};
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = nodes_.find(key); found != nodes_.end()) return found->second;
  }
  // Worked outside the lock: two threads may both work a node, to the same bits.
  const strength::RootSection section =
      strength::InternalRootSection(cut.cutter, alphaN_, cut.zn, static_cast<double>(k) * kStep);
  const std::lock_guard lock(mutex_);
  nodes_.emplace(key, section);
  return section;
}

RingSections::Stencil RingSections::StencilOf(const strength::RingCut& cut, double x2) {
  const std::int64_t k = Cell(x2);
  Stencil s;
  for (std::int64_t i = 0; i < 5; ++i) s.nodes[static_cast<std::size_t>(i)] = Node(cut, k - 1 + i);
  return s;
}

strength::RootSection RingSections::Section(const strength::RingCut& cut, const Stencil& stencil,
                                            double x2) const {
  const double t = x2 / kStep - static_cast<double>(Cell(x2));
  const auto component = [&](double strength::RootSection::*field) {
    std::array<double, 5> f{};
    for (std::size_t i = 0; i < 5; ++i) f[i] = stencil.nodes[i].*field;
    return Cubic(f, t);
  };
  const Interpolated sFn = component(&strength::RootSection::sFn);
  const Interpolated rhoF = component(&strength::RootSection::rhoF);
  const Interpolated radius = component(&strength::RootSection::radius);
  // A NaN bound fails the comparison too.
  if (sFn.bound <= kTolerance && rhoF.bound <= kTolerance && radius.bound <= kTolerance) {
    return {sFn.value, rhoF.value, radius.value};
  }
  return strength::InternalRootSection(cut.cutter, alphaN_, cut.zn, x2);
}

}  // namespace planetary::ranking

// Satellite centres of the sketch without drawing every one of a huge number of satellites.
//
// Within each quarter turn sin and cos are monotone, so the centres of consecutive satellites
// move monotonically in both coordinates and equal centres form one run of consecutive
// indices; the end of each run is found by galloping and bisection. Runs of the same centre in
// different quarters (at the turning points of sin and cos, and where the last satellites come
// back to the top) are reduced to the last one.

#include "core/tooth_design/satellite_centres.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "core/gear/gear_train.h"

namespace planetary {

int NearestPixel(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kLimit = 1 << 30;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

namespace {

class Ring {
 public:
  Ring(long long k, double rc, double scale, int cx, int cy)
      : k_(k), rc_(rc), scale_(scale), cx_(cx), cy_(cy) {}

  double Angle(std::int64_t i) const {
    return 2 * kPi * static_cast<double>(i - 1) / static_cast<double>(k_);
  }
  SketchPoint Centre(std::int64_t i) const {
    const double a = Angle(i);
    return {cx_ + NearestPixel(std::sin(a) * rc_ * scale_),
            cy_ - NearestPixel(std::cos(a) * rc_ * scale_)};
  }
  // The last index in [first, last] whose angle is not beyond `bound`, or first - 1.
  std::int64_t LastNotBeyond(double bound, std::int64_t first, std::int64_t last) const {
    std::int64_t below = first - 1;
    while (below < last) {
      const std::int64_t mid = below + (last - below + 1) / 2;
      if (Angle(mid) <= bound) {
        below = mid;
      } else {
        last = mid - 1;
      }
    }
    return below;
  }
  // The end of the run of equal centres that starts at `first`, within [first, last].
  std::int64_t RunEnd(std::int64_t first, std::int64_t last, const SketchPoint& p) const {
    std::int64_t inside = first, step = 1;
    while (step <= last - inside && Centre(inside + step) == p) {
      inside += step;
      step *= 2;
    }
    std::int64_t outside = std::min(inside + step, last + 1);
    while (outside - inside > 1) {
      const std::int64_t mid = inside + (outside - inside) / 2;
      if (Centre(mid) == p) {
        inside = mid;
      } else {
        outside = mid;
      }
    }
    return inside;
  }

 private:
  long long k_;
  double rc_, scale_;
  int cx_, cy_;
};

}  // namespace

std::vector<SketchPoint> SatelliteCentres(long long k, double rc, double scale, int cx, int cy) {
  const Ring ring(std::max(k, 1LL), rc, scale, cx, cy);
  const std::int64_t count = k < 2 ? 1 : k;

  std::vector<SketchPoint> runs;  // one entry per run, in drawing order
  std::int64_t first = 1;
  for (const double quarterEnd : {kPi / 2, kPi, 3 * kPi / 2, 2 * kPi}) {
    const std::int64_t last =
        quarterEnd == 2 * kPi ? count : ring.LastNotBeyond(quarterEnd, first, count);
    while (first <= last && runs.size() < kMaxSatelliteCentres) {
      const SketchPoint p = ring.Centre(first);
      runs.push_back(p);
      first = ring.RunEnd(first, last, p) + 1;
    }
    first = last + 1;
  }

  std::unordered_set<std::uint64_t> seen;
  std::vector<SketchPoint> centres;
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    const std::uint64_t key = (std::uint64_t{static_cast<std::uint32_t>(it->x)} << 32) |
                              static_cast<std::uint32_t>(it->y);
    if (seen.insert(key).second) centres.push_back(*it);
  }
  std::reverse(centres.begin(), centres.end());
  return centres;
}

}  // namespace planetary

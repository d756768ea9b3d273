#pragma once
// Where the sketch draws its satellites, in drawing order, for any number of satellites.

#include <cstddef>
#include <vector>

namespace planetary {

struct SketchPoint {
  int x = 0, y = 0;
  friend bool operator==(const SketchPoint&, const SketchPoint&) = default;
};

// The integer centres of satellites i = 1 … max(k, 1) at the angles 2π(i - 1)/k, clockwise from
// the top of (cx, cy): x = cx + nint(sin a · rc · scale), y = cy - nint(cos a · rc · scale).
// Satellites are drawn alike, each covering the ones before it, so a satellite whose centre
// comes again later cannot be seen: the result holds each centre once, at the place of its
// last occurrence. The work grows with the number of distinct centres (about 8 · rc · scale),
// not with k; at most kMaxSatelliteCentres are returned.
std::vector<SketchPoint> SatelliteCentres(long long k, double rc, double scale, int cx, int cy);

inline constexpr std::size_t kMaxSatelliteCentres = std::size_t{1} << 16;

// The integer nearest to v, halves to even; NaN gives 0 and values beyond ±2^30 are clamped,
// far outside any drawing.
int NearestPixel(double v);

}  // namespace planetary

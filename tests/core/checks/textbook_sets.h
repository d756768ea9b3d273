#pragma once
// Gear sets of the value tests. Where a set's working centre distance or ring shift is not a
// round number it was solved by hand from the involute equation of each mesh,
// inv alphaTW = 2·(x + x')·tan alphaN / (z + z') + inv alphaT with the ring's teeth counted
// negative, and aw = a·cos alphaT / cos alphaTW (30-digit arithmetic, printed to 17 digits).

#include <numbers>

#include "core/checks/gear_set.h"

namespace planetary::checks::test {

inline constexpr double kDegree = std::numbers::pi / 180;

struct NamedSet {
  const char* name;
  GearSet set;
};

inline GearSet Set(int z1, int zS, int z2, double x1, double xS, double x2, double mn,
                   double betaDegrees, double aw) {
  return {z1, zS, z2, x1, xS, x2, mn, 20 * kDegree, betaDegrees * kDegree, 1, aw};
}

// Norton, Machine Design - An Integrated Approach, Example 12-1: 19/37 teeth, 20° full depth,
// diametral pitch 6 (module 25.4/6 mm), as sun and satellite of a standard 93-tooth ring.
inline const NamedSet kNorton{"Norton19x37",
                              Set(19, 37, 93, 0, 0, 0, 25.4 / 6, 0, 118.53333333333333)};

// KHK Gear Technical Reference, the calculation example of a profile-shifted spur pair: module 3,
// 12/24 teeth, x 0.6/0.36 (a = 56.4999 mm, tip diameters 44.840/79.400 mm), with a 60-tooth
// ring whose shift -1.32 gives the internal mesh the same working angle.
inline const NamedSet kKhk{"Khk12x24", Set(12, 24, 60, 0.6, 0.36, -1.32, 3, 0, 56.499869720305182)};

// The program's start set, 30/30/90 with zero shifts, module 1, and the same teeth with the sun
// and the satellite shifted by 0.5.
inline const NamedSet kStandard{"Standard30x30x90", Set(30, 30, 90, 0, 0, 0, 1, 0, 30)};
inline const NamedSet kShifted{"Shifted30x30x90",
                               Set(30, 30, 90, 0.5, 0.5, -1.5, 1, 0, 30.906085730273015)};

// A standard helical set: 20/25/70 teeth, module 2, helix angle 15°.
inline const NamedSet kHelical{"Helical20x25x70",
                               Set(20, 25, 70, 0, 0, 0, 2, 15, 46.587428118453737)};

// Ten-tooth sun and satellite with a 30-tooth ring, zero shifts: the ring's tip circle lies
// inside its base circle.
inline const NamedSet kTenTooth{"TenTooth10x10x30", Set(10, 10, 30, 0, 0, 0, 1, 0, 10)};

// A ten-tooth satellite between a 40-tooth sun and a 60-tooth ring, zero shifts.
inline const NamedSet kSmallSatellite{"SmallSatellite40x10x60", Set(40, 10, 60, 0, 0, 0, 1, 0, 25)};

// A 30-tooth sun with standard 19- and 20-tooth satellites: the satellites at the limit of
// involute interference with their rings.
inline const NamedSet kSatellite19{"Satellite19", Set(30, 19, 68, 0, 0, 0, 1, 0, 24.5)};
inline const NamedSet kSatellite20{"Satellite20", Set(30, 20, 70, 0, 0, 0, 1, 0, 25)};

// A ten-tooth sun shifted by x1 with a 20-tooth satellite (xS = 0) and a 50-tooth ring
// (x2 = -x1): its tip grows pointed as x1 rises.
inline const NamedSet kSun05{"Sun10Shift05",
                             Set(10, 20, 50, 0.5, 0, -0.5, 1, 0, 15.453042865136508)};
inline const NamedSet kSun06{"Sun10Shift06", Set(10, 20, 50, 0.6, 0, -0.6, 1, 0, 15.5354162810818)};
inline const NamedSet kSun08{"Sun10Shift08",
                             Set(10, 20, 50, 0.8, 0, -0.8, 1, 0, 15.694408255640328)};
inline const NamedSet kSun10{"Sun10Shift10",
                             Set(10, 20, 50, 1.0, 0, -1.0, 1, 0, 15.846934919428132)};
inline const NamedSet kSun12{"Sun10Shift12",
                             Set(10, 20, 50, 1.2, 0, -1.2, 1, 0, 15.994082949147143)};

// 30/30 sun and satellite without shifts in rings of fewer than 90 teeth: the ring's shift
// turns strongly negative and its teeth thin towards their tips.
inline const NamedSet kRing76{"Ring76", Set(30, 30, 76, 0, 0, -11.461636266710451, 1, 0, 30)};
inline const NamedSet kRing78{"Ring78", Set(30, 30, 78, 0, 0, -9.3781575334098084, 1, 0, 30)};
inline const NamedSet kRing80{"Ring80", Set(30, 30, 80, 0, 0, -7.4253027354475111, 1, 0, 30)};
inline const NamedSet kRing81{"Ring81", Set(30, 30, 81, 0, 0, -6.5002626646323971, 1, 0, 30)};

}  // namespace planetary::checks::test

#pragma once
// Engineering checks of a listed gear set: contact ratio of both meshes, undercut, pointed
// teeth and the limits of the internal mesh, each with its verdict.

#include <array>
#include <cstddef>
#include <optional>

#include "core/checks/gear_set.h"

namespace planetary::checks {

enum class Verdict { kOk, kWarning, kFault };

// A figure and how it fares against its thresholds. A figure that has no real value for the set
// is NaN, and its verdict is then kFault.
struct CheckResult {
  double value = 0;
  Verdict verdict = Verdict::kOk;
};

// The checks in the order they are listed.
enum class Check {
  kContactRatioSunSatellite,   // εα of the sun-satellite mesh
  kContactRatioSatelliteRing,  // εα of the satellite-ring mesh
  kUndercutSun,                // value: the sun's smallest shift without undercut
  kUndercutSatellite,          // value: the satellite's smallest shift without undercut
  kTipThicknessSun,            // normal tooth thickness at the tip circle [mm]
  kTipThicknessSatellite,
  kTipThicknessRing,
  kRingTipOutsideBase,  // value: ring tip diameter minus its base diameter [mm]
  kRingTipInterference  // value: roll length of the satellite's contact start [mm]
};
inline constexpr std::size_t kCheckCount = 9;

inline constexpr double kContactRatioWarning = 1.2;   // below: warning
inline constexpr double kContactRatioFault = 1.0;     // below: fault
inline constexpr double kTipThicknessWarning = 0.25;  // below this many mn: warning; at 0: fault

Verdict JudgeContactRatio(double epsilonAlpha);
// x below xMin: fault.
Verdict JudgeUndercut(double x, double xMin);
Verdict JudgeTipThickness(double thickness, double mn);
// Tip diameter not above the base diameter: fault.
Verdict JudgeRingTipOutsideBase(double tipMinusBase);
// Involute interference: the ring's tip meets the satellite inside the satellite's base circle
// (the roll length of the contact start below 0, or zS/z2 < 1 - tan alphaA2 / tan alphaTW2):
// fault. The satellite's root form circle is not judged: it depends on the cutter's flank depth,
// which the set does not give, and a ring of full addendum reaches below the form circle that a
// rack of flank depth haS·mn leaves on most satellites.
Verdict JudgeRingTipInterference(double contactRoll);

CheckResult ContactRatioSunSatellite(const SetGeometry& g);
CheckResult ContactRatioSatelliteRing(const SetGeometry& g);
CheckResult UndercutSun(const SetGeometry& g);
CheckResult UndercutSatellite(const SetGeometry& g);
CheckResult TipThicknessSun(const SetGeometry& g);
CheckResult TipThicknessSatellite(const SetGeometry& g);
CheckResult TipThicknessRing(const SetGeometry& g);
CheckResult RingTipOutsideBase(const SetGeometry& g);
CheckResult RingTipInterference(const SetGeometry& g);

struct GearSetChecks {
  std::array<CheckResult, kCheckCount> results;
  const CheckResult& operator[](Check c) const { return results[static_cast<std::size_t>(c)]; }
};

// All checks of one set from one derivation of its geometry.
GearSetChecks CheckGearSet(const GearSet& set);
GearSetChecks CheckGearSet(const SetGeometry& derived);

// The first fault in the listed order, else the first warning; none when every check passes.
std::optional<Check> MostSevere(const GearSetChecks& checks);

}  // namespace planetary::checks

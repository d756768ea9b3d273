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
// Contact start inside the satellite's base circle (roll length below 0): fault; below the root
// form circle that the rack generates (the tool's straight flank assumed haS·mn deep): warning.
Verdict JudgeRingTipInterference(double contactRoll, double formRoll);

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

// The first fault in the listed order, else the first warning; none when every check passes.
std::optional<Check> MostSevere(const GearSetChecks& checks);

}  // namespace planetary::checks

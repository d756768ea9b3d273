// The factors of the permissible stresses.

#include "core/strength/surface_factors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace planetary::strength {

double LubricantConstant(double sigmaHlim) {
  return 0.83 + 0.08 * std::clamp((sigmaHlim - 850) / 350, 0.0, 1.0);
}

double LubricationFactor(double sigmaHlim, double nu40) {
  const double c = LubricantConstant(sigmaHlim);
  const double d = 1.2 + 134 / nu40;
  return c + 4 * (1 - c) / (d * d);
}

double SpeedFactor(double sigmaHlim, double v) {
  const double c = LubricantConstant(sigmaHlim) + 0.02;
  return c + 2 * (1 - c) / std::sqrt(0.8 + 32 / v);
}

double RoughnessFactor(double sigmaHlim, double rz, double rhoRed) {
  const double c = std::clamp(0.32 - 0.0002 * sigmaHlim, 0.08, 0.15);
  const double rz10 = rz * std::cbrt(10 / rhoRed);
  return std::pow(3 / rz10, c);
}

double WorkHardeningFactor(double hardnessHB, double rz, double rhoRed, double nu40, double v) {
  const double rzH =
      std::clamp(rz * std::pow(10 / rhoRed, 0.33) / std::pow(nu40 * v / 1500, 0.33), 3.0, 16.0);
  const double hb = std::clamp(hardnessHB, 130.0, 470.0);
  return std::max(1.0, (1.2 - (hb - 130) / 1700) * std::pow(3 / rzH, 0.15));
}

double RootSizeFactor(SteelKind kind, double mn) {
  if (mn <= 5) return 1;
  if (kind == SteelKind::kThroughHardened) return mn < 30 ? 1.03 - 0.006 * mn : 0.85;
  return mn < 25 ? 1.05 - 0.01 * mn : 0.8;
}

double SlipLayer(SteelKind kind, double yieldStress) {
  if (kind == SteelKind::kCaseHardened) return 0.0030;
  if (kind == SteelKind::kNitrided) return 0.1005;
  constexpr std::array<std::array<double, 2>, 4> kByYield{
      {{500, 0.0281}, {600, 0.0194}, {800, 0.0064}, {1000, 0.0014}}};
  if (yieldStress <= kByYield.front()[0]) return kByYield.front()[1];
  for (std::size_t i = 1; i < kByYield.size(); ++i) {
    const auto& [y0, r0] = kByYield[i - 1];
    const auto& [y1, r1] = kByYield[i];
    if (yieldStress <= y1) return r0 + (r1 - r0) * (yieldStress - y0) / (y1 - y0);
  }
  return kByYield.back()[1];
}

double RelativeNotchSensitivity(SteelKind kind, double qs, double yieldStress) {
  const double slipLayer = SlipLayer(kind, yieldStress);
  return (1 + std::sqrt(slipLayer * (1 + 2 * qs) / 5)) / (1 + std::sqrt(slipLayer * 1.2));
}

double RelativeSurfaceFactor(SteelKind kind, double rz) {
  const double r = std::clamp(rz, 1.0, 40.0) + 1;
  if (kind == SteelKind::kNitrided) return 4.299 - 3.259 * std::pow(r, 0.0058);
  return 1.674 - 0.529 * std::pow(r, 0.1);
}

double RimThicknessFactor(double sR, double mn) {
  if (sR <= 0 || sR >= 3.5 * mn) return 1;
  return 1.15 * std::log(8.324 * mn / sR);
}

double ReversedBendingFactor(SteelKind kind, double yS) {
  const double m = kind == SteelKind::kCaseHardened      ? 0.8 - 0.15 * yS
                   : kind == SteelKind::kThroughHardened ? 0.4
                                                         : 0.3;
  return (1 + m) / 2;
}

}  // namespace planetary::strength

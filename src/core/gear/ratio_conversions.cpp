// The ratio read in one version, carried to another through the base ratio (version 3),
// and the ratio that tooth numbers give in each version.

#include <cmath>

#include "core/gear/gear_train.h"

namespace planetary {

double GearTrain::BaseRatioOf(int version) const {
  const double u = Ratio;
  switch (version) {
    case 1:
      return u / std::abs(u - 1);
    case 2:
      return 1 / std::abs(1 - u);
    case 3:
      return u;
    case 4:
      return 1 / u;
    case 5:
      return u + 1;
    case 6:
      return (u + 1) / u;
    default:
      return u;  // no caller asks for a differential version
  }
}

double GearTrain::RatioOfVersion(int version) const {
  const double b = RatioBase;
  switch (version) {
    case 1:
      return b / std::abs(b - 1);
    case 2:
      return std::abs(b - 1) / b;
    case 3:
      return b;
    case 4:
      return 1 / b;
    case 5:
      return std::abs(b - 1);
    case 6:
      return 1 / std::abs(b - 1);
    default:
      return b;
  }
}

void GearTrain::RatioFromTeeth(int version) {
  // Sums in integers (wide enough never to overflow), quotients in floating point.
  const double z1 = Z1;
  const double z2 = Z2;
  const double sum = static_cast<double>(static_cast<long long>(Z1) + Z2);
  switch (version) {
    case 1:
      Ratio = z1 / z2 + 1;
      break;
    case 2:
      Ratio = z2 / sum;
      break;
    case 3:
      Ratio = sum / z1;
      break;
    case 4:
      Ratio = z1 / sum;
      break;
    case 5:
      Ratio = z2 / z1;
      break;
    case 6:
      Ratio = z1 / z2;
      break;
    default:
      break;
  }
}

bool GearTrain::RatioAdmissible(int version, double u) {
  switch (version) {
    case 1:
      return u > 1 && u < 2;
    case 2:
      return u > 0.5 && u < 1;
    case 3:
      return u > 2;
    case 4:
      return u > 0 && u < 0.5;
    case 5:
      return u > 1;
    case 6:
      return u > 0 && u < 1;
    default:
      return false;
  }
}

bool GearTrain::RatioConvertible(int version, double u) {
  GearTrain probe;
  probe.Ratio = u;
  probe.RatioBase = probe.BaseRatioOf(version);
  for (int v = 1; v <= 6; ++v) {
    if (!RatioAdmissible(v, probe.RatioOfVersion(v))) return false;
  }
  return true;
}

}  // namespace planetary

#pragma once
// The ratio a search aims at and the window of ratios its tolerance admits, and how the window
// names them.

#include <string>

namespace planetary {

struct RatioBounds {
  double low, high;
};

// |ratio| · (100 ∓ tolerance) / 100, tolerance in per cent.
RatioBounds AdmittedRatios(double ratio, double tolerance);

// "u = 4.000, admitted 3.800 … 4.200": |ratio| and the window, three decimals each.
std::string RatioTargetText(double ratio, const RatioBounds& admitted);

}  // namespace planetary

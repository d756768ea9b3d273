// The setup of a search and its ring window, as the search driver forms them.

#include "core/search/search_setup.h"

#include <cmath>
#include <limits>

#include "core/gear/arrangement.h"

namespace planetary {
namespace {

double Frac(double q) {
  return q - std::trunc(q);
}

}  // namespace

SearchSetup MakeSearchSetup(const SearchInputs& in) {
  SearchSetup s;
  s.Version = in.version;
  s.RatioEntered = in.ratioEntered;
  s.RatioLow = std::abs(in.ratioEntered) * (100 - in.tolerance) / 100;
  s.RatioHigh = std::abs(in.ratioEntered) * (100 + in.tolerance) / 100;
  s.K = in.k;
  s.Z1Min = in.z1Min, s.Z1Max = in.z1Max;
  s.ZSMin = in.zSMin, s.ZSMax = in.zSMax;
  s.Z2Max = in.z2Max;
  s.X1 = {in.x1Min, in.x1Max, EffectiveStep(in.x1Min, in.x1Max, in.xStep)};
  s.XS = {in.xSMin, in.xSMax, EffectiveStep(in.xSMin, in.xSMax, in.xStep)};
  s.Gap = in.gap;
  s.AlphaN = in.alphaN, s.Beta = in.beta;
  s.Mesh = PrepareMeshConstants(in.alphaN, in.beta, in.mn, in.haS, in.x2Min, in.x2Max, in.k);
  return s;
}

RingTeeth RingWindow(int version, double ratioLow, double ratioHigh, int z2Max,
                     std::int64_t z1Teeth) {
  const double z1 = static_cast<double>(z1Teeth);
  const Arrangement& arrangement = ArrangementOf(version);
  const double lo = arrangement.ringLow(z1, ratioLow, ratioHigh);
  const double hi = arrangement.ringHigh(z1, ratioLow, ratioHigh);
  // A ring has one tooth at least, and the bounds are compared as reals before any
  // conversion, so nothing wraps.
  RingTeeth r;
  if (std::isnan(lo) || std::isnan(hi) || lo > z2Max) return r;
  if (lo >= 1) r.low = static_cast<std::int64_t>(std::trunc(lo)) - (Frac(lo) == 0 ? 1 : 0);
  if (hi >= z2Max) {
    r.high = z2Max;
  } else if (hi >= 0) {
    r.high = static_cast<std::int64_t>(std::trunc(hi));
  }
  return r;
}

bool Assembles(std::int64_t z1, std::int64_t z2, int k) {
  if (k <= 0) return false;
  const double frac = Frac(static_cast<double>(z1 + z2) / k);
  return !(frac < -1e-7 || frac > 1e-7);
}

bool Searchable(const SearchSetup& s) {
  return s.K >= 1 && s.Z1Min >= 1 && s.ZSMin >= 1 && s.Z1Max <= kMostListedTeeth &&
         s.ZSMax <= kMostListedTeeth && s.Z2Max <= kMostListedTeeth;
}

}  // namespace planetary

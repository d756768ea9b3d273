// The life factors' lines on log-log axes.

#include "core/strength/life_factors.h"

#include <cmath>

namespace planetary::strength {
namespace {

// One S–N line of a life factor: its static value up to `staticCycles`, 1 at `knee`.
struct LifeLine {
  double staticValue, staticCycles, knee;
};

constexpr double kLongLife = 1e10;
constexpr double kLongLifeValue = 0.85;

double Along(const LifeLine& line, double cycles) {
  if (cycles <= line.staticCycles) return line.staticValue;
  if (cycles <= line.knee) {
    return std::pow(line.staticValue,
                    std::log(line.knee / cycles) / std::log(line.knee / line.staticCycles));
  }
  if (cycles >= kLongLife) return kLongLifeValue;
  return std::pow(kLongLifeValue, std::log(cycles / line.knee) / std::log(kLongLife / line.knee));
}

LifeLine ContactLine(SteelKind kind) {
  return kind == SteelKind::kNitrided ? LifeLine{1.3, 1e5, 2e6} : LifeLine{1.6, 1e5, 5e7};
}

LifeLine RootLine(SteelKind kind) {
  switch (kind) {
    case SteelKind::kThroughHardened:
      return {2.5, 1e4, 3e6};
    case SteelKind::kCaseHardened:
      return {2.5, 1e3, 3e6};
    case SteelKind::kNitrided:
      return {1.6, 1e3, 3e6};
  }
  return {1, 1, 1};
}

}  // namespace

double ContactLifeFactor(SteelKind kind, double cycles) {
  return Along(ContactLine(kind), cycles);
}

double StaticContactLifeFactor(SteelKind kind) {
  return ContactLine(kind).staticValue;
}

double ContactStaticWeight(SteelKind kind, double cycles) {
  const LifeLine line = ContactLine(kind);
  if (!(cycles < line.knee)) return 0;
  if (cycles <= line.staticCycles) return 1;
  return std::log(line.knee / cycles) / std::log(line.knee / line.staticCycles);
}

double RootLifeFactor(SteelKind kind, double cycles) {
  return Along(RootLine(kind), cycles);
}

double StaticRootLifeFactor(SteelKind kind) {
  return RootLine(kind).staticValue;
}

}  // namespace planetary::strength

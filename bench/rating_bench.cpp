// The rating of one gear set, as a ranking of listed sets calls it: the whole rating with its
// required face width and largest torque (RateSet), and the stresses alone (RateStresses), for
// a spur and a helical set of the sheet's default steels at a finite life.
//
// Run: build/default/bench/rating_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "core/checks/gear_set.h"
#include "core/strength/gear_steels.h"
#include "core/strength/set_rating.h"

namespace planetary::strength {
namespace {

checks::SetGeometry Geometry(double betaDeg) {
  checks::GearSet s;
  s.z1 = 20, s.zS = 40, s.z2 = 100;
  s.mn = 2;
  s.alphaN = 20 * std::numbers::pi / 180;
  s.beta = betaDeg * std::numbers::pi / 180;
  s.haS = 1;
  s.aw = 60 / std::cos(s.beta);
  return checks::DeriveGeometry(s);
}

RatingInputs Inputs() {
  RatingInputs in;
  in.t1 = 100;
  in.sunSpeed = 1000;
  in.satellites = 3;
  in.faceWidth = 20;
  in.steels = {kGearSteels[0], kGearSteels[0], kGearSteels[0]};
  in.lifeHours = 20000;
  return in;
}

void BM_RateSet(benchmark::State& state) {
  const checks::SetGeometry g = Geometry(static_cast<double>(state.range(0)));
  const RatingInputs in = Inputs();
  for (auto _ : state) benchmark::DoNotOptimize(RateSet(g, in));
}
BENCHMARK(BM_RateSet)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_RateStresses(benchmark::State& state) {
  const checks::SetGeometry g = Geometry(static_cast<double>(state.range(0)));
  const RatingInputs in = Inputs();
  for (auto _ : state) benchmark::DoNotOptimize(RateStresses(g, in));
}
BENCHMARK(BM_RateStresses)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetary::strength

BENCHMARK_MAIN();

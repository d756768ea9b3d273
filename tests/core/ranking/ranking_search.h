#pragma once
// A helical, profile-shifted search of a few thousand listed sets, the list it fills, and the
// data sheet's inputs the ranking tests rate it under.

#include <chrono>
#include <numbers>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/sheet_inputs.h"
#include "core/ranking/ranking_rule.h"
#include "core/search/search_engine.h"
#include "core/search/search_setup.h"
#include "core/search/solution_store.h"

namespace planetary::ranking::test {

// Version 3, u = 4.5 ± 3 %, K = 3, z1 14…22, zS 18…34, z2 up to 120, mn 2, β 12°, x1 and xS
// −0.2…0.6 and x2 −1.5…1 in steps of 0.1.
inline SearchSetup HelicalShiftedSetup() {
  constexpr double kDegree = std::numbers::pi / 180;
  SearchInputs in;
  in.version = 3, in.ratioEntered = 4.5, in.tolerance = 3, in.k = 3;
  in.z1Min = 14, in.z1Max = 22, in.zSMin = 18, in.zSMax = 34, in.z2Max = 120;
  in.xStep = 0.1;
  in.x1Min = -0.2, in.x1Max = 0.6, in.xSMin = -0.2, in.xSMax = 0.6;
  in.x2Min = -1.5, in.x2Max = 1;
  in.mn = 2, in.alphaN = 20 * kDegree, in.beta = 12 * kDegree, in.haS = 1;
  return MakeSearchSetup(in);
}

inline void FillList(const SearchSetup& setup, SolutionStore& store) {
  store.Start(setup);
  ParallelSearch search(setup, 2);
  while (!search.Finished()) {
    search.WaitForProgress(std::chrono::milliseconds(10));
    search.TakeReady(store);
  }
  search.TakeReady(store);
}

// 30 kW at 1500 rev/min on the sun of version 3 (the carrier turns at n1/5.5), three satellites.
inline data_sheet::LoadState Load() {
  return {3, 30000 / (1500 * std::numbers::pi / 30), 1500, 1500 / 5.5, 3};
}

inline data_sheet::SheetInputs Inputs() {
  data_sheet::SheetInputs in = data_sheet::DefaultInputs(2, 3, 0);
  in.kA = 1.25;
  in.grade = 8;
  in.kHBeta = 1.2;
  // A face width at which some of the sets carry the load and others do not.
  in.faceWidth = 40;
  in.faceWidthEntered = true;
  return in;
}

inline RankingRule RuleOf(const data_sheet::SheetInputs& inputs, Criterion criterion, int best) {
  const data_sheet::LoadState load = Load();
  return {data_sheet::RatingInputsOf(inputs, load.t1, data_sheet::SunSpeedOverCarrier(load),
                                     load.satellites),
          criterion, best};
}

}  // namespace planetary::ranking::test

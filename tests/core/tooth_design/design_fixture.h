#pragma once
// The program right after start, with the design window created, as the design tests start.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/gear/gear_train.h"
#include "core/search/search_engine.h"
#include "core/search/solution_store.h"
#include "core/tooth_design/tooth_design.h"
#include "fake_design_view.h"

namespace planetary {

struct DesignFixture {
  DesignFixture() {
    state.StartMainWindow();
    design.FormCreate();
  }

  // The window's event loop while a search runs: a turn in which the user may act, then the
  // step the search asked for, until the search has ended.
  void RunSearch() {
    for (long long turn = 0; turn < kMostTurns; ++turn) {
      if (!design.SearchUnderWay()) return;
      ++view.turns;
      if (view.betweenSteps) view.betweenSteps();
      if (view.stepScheduled) {
        view.stepScheduled = false;
        design.SearchStep();
      }
    }
    ADD_FAILURE() << "the search did not end in " << kMostTurns << " turns";
  }
  // "Start", and the search it begins until its end.
  void Start() {
    design.Button1Click();
    RunSearch();
  }

  // Types a text into a field and leaves it.
  void Type(DesignControl field, std::string_view text) {
    view.SetText(field, text);
    design.EditExit(field);
  }

  static constexpr long long kMostTurns = 100000000;
  GearTrain state;
  FakeDesignView view;
  ToothDesign design{state, view};
};

// The setup a Start of the fixture's inputs searches (ranges as Start normalises them).
inline SearchSetup StartSetup(DesignFixture& f) {
  f.design.NormalizeRanges();
  SearchInputs in;
  in.version = f.state.Version;
  in.ratioEntered = f.state.RatioEntered;
  in.tolerance = f.design.Inputs.Tolerance;
  in.k = f.design.Inputs.K;
  in.z1Min = f.design.Inputs.Z1Min, in.z1Max = f.design.Inputs.Z1Max;
  in.zSMin = f.design.Inputs.ZSMin, in.zSMax = f.design.Inputs.ZSMax;
  in.z2Max = f.design.Inputs.Z2Max;
  in.xStep = f.design.Inputs.XStep;
  in.x1Min = f.design.Inputs.X1Min, in.x1Max = f.design.Inputs.X1Max;
  in.xSMin = f.design.Inputs.XSMin, in.xSMax = f.design.Inputs.XSMax;
  in.x2Min = f.design.Inputs.X2Min, in.x2Max = f.design.Inputs.X2Max;
  in.mn = f.design.Inputs.Mn, in.alphaN = f.design.Inputs.AlphaN, in.beta = f.design.Inputs.Beta;
  in.haS = f.design.Inputs.HaS;
  in.gap = f.design.Geometry.Gap;
  return MakeSearchSetup(in);
}

// A memory budget that leaves room for `rows` rows (of `viewBytes` each in the view) beside
// what a search of `setup` holds itself and the list's grids.
inline std::uint64_t BudgetForRows(const SearchSetup& setup, std::uint64_t rows,
                                   std::size_t viewBytes = 0) {
  const SolutionStore list(setup);
  const ParallelSearch search(setup, 1);
  return search.MostBytesHeld() + list.BytesUsed() + rows * (list.RowBytes() + viewBytes);
}

inline std::vector<SolutionRecord> Records(const ToothDesign& d) {
  std::vector<SolutionRecord> records;
  for (std::size_t i = 0; i < d.SolutionRows(); ++i) records.push_back(d.Solution(i));
  return records;
}

inline void ExpectSameRecords(const std::vector<SolutionRecord>& a,
                              const std::vector<SolutionRecord>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Z1, b[i].Z1) << i;
    EXPECT_EQ(a[i].ZS, b[i].ZS) << i;
    EXPECT_EQ(a[i].Z2, b[i].Z2) << i;
    EXPECT_EQ(a[i].X1, b[i].X1) << i;
    EXPECT_EQ(a[i].XS, b[i].XS) << i;
    EXPECT_EQ(a[i].X2, b[i].X2) << i;
    EXPECT_EQ(a[i].Gap, b[i].Gap) << i;
    EXPECT_EQ(a[i].Deviation, b[i].Deviation) << i;
    EXPECT_EQ(a[i].Aw, b[i].Aw) << i;
  }
}

}  // namespace planetary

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

  // Types a text into a field and leaves it.
  void Type(DesignControl field, std::string_view text) {
    view.SetText(field, text);
    design.EditExit(field);
  }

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
  in.tolerance = f.design.Tolerance;
  in.k = f.design.K;
  in.z1Min = f.design.Z1Min, in.z1Max = f.design.Z1Max;
  in.zSMin = f.design.ZSMin, in.zSMax = f.design.ZSMax;
  in.z2Max = f.design.Z2Max;
  in.xStep = f.design.XStep;
  in.x1Min = f.design.X1Min, in.x1Max = f.design.X1Max;
  in.xSMin = f.design.XSMin, in.xSMax = f.design.XSMax;
  in.x2Min = f.design.X2Min, in.x2Max = f.design.X2Max;
  in.mn = f.design.Mn, in.alphaN = f.design.AlphaN, in.beta = f.design.Beta;
  in.haS = f.design.HaS;
  in.gap = f.design.Gap;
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

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

// A search that runs to its end and lists nothing names the stage that left no set; from the
// start's inputs: K 3, z1 and zS 27 … 30, z2max 120, u 4, tolerance 0, every x 0.
struct EmptyCase {
  const char* name;
  double ratio;
  std::vector<std::pair<C, const char*>> fields;
  std::string cause;
};

TEST(EmptySearch, NamesWhyNothingIsListed) {
  const EmptyCase cases[] = {
      {"tolerance 0, ratio not met exactly",
       4.05,
       {},
       "The tolerance is 0 %: no ring teeth up to z2max = 120 give u = 4.050 exactly with sun "
       "teeth z1 = 27 \u2026 30. Enter a tolerance above 0."},
      {"ratio beyond the ring teeth",
       4.05,
       {{C::Edit6, "80"}, {C::Edit7, "0.5"}},
       "No ring teeth up to z2max = 80 give the ratio within the tolerance (u = 4.050, admitted "
       "4.030 \u2026 4.070) with sun teeth z1 = 27 \u2026 30."},
      {"no set assembles",
       4,
       {{C::Edit1, "11"}},
       "No tooth numbers that give the ratio let K = 11 satellites be spaced equally: z1 + z2 is "
       "a multiple of K for none of them."},
      {"every mesh fails",
       4,
       {{C::Edit17, "0.5"}, {C::Edit18, "0.6"}},
       "Every tooth set that gives the ratio and mounts K = 3 satellites fails in its meshes: no "
       "profile-shift coefficients in the ranges give both meshes one working centre distance "
       "with x2 in its range and tip clearance between the satellites."},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.name);
    DesignFixture f;
    f.state.RatioEntered = c.ratio;
    for (const auto& [field, text] : c.fields) f.Type(field, text);
    f.Start();
    EXPECT_EQ(f.design.SolutionRows(), 0u);
    EXPECT_EQ(f.design.EmptyListCause(), c.cause);
  }
}

TEST(EmptySearch, NoCauseBesideRowsOrAfterAnErase) {
  DesignFixture f;
  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.design.EmptyListCause(), "");
  f.state.RatioEntered = 4.05;
  f.Start();
  ASSERT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_NE(f.design.EmptyListCause(), "");
  f.design.Button4Click();
  EXPECT_EQ(f.design.EmptyListCause(), "");
  // A search stopped before its end has not shown that nothing fits.
  f.design.Button1Click();
  f.design.Button4Click();
  EXPECT_EQ(f.design.EmptyListCause(), "");
}

}  // namespace
}  // namespace planetary

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>

#include "core/gear/gear_train.h"

namespace planetary {
namespace {

TEST(StartValues, MainThenDesignWindow) {
  GearTrain s;
  EXPECT_EQ(s.Version, 0);
  EXPECT_EQ(s.Ratio, 0);
  s.StartMainWindow();
  s.StartDesignWindow();
  EXPECT_EQ(s.Version, 3);
  EXPECT_EQ(s.SavedVersion, 3);
  EXPECT_EQ(s.Ratio, 4.0);
  EXPECT_EQ(s.RatioEntered, 4.0);
  EXPECT_EQ(s.RatioBase, 0);
  // The start quantities are one consistent state of version 3 (u = 4): T = 30000·P/(π·n)
  // with P1 = PU = 80 kW, N1 = 13000 and NU = 13000/4 rev/min; the ring holds TU - T1; the
  // satellites turn at N1 - NU relative to the carrier (ZS = Z1).
  EXPECT_EQ(s.P1, 80);
  EXPECT_EQ(s.PU, 80);
  EXPECT_EQ(s.N1, 13000);
  EXPECT_EQ(s.NU, 13000 / 4.0);
  const double t1 = 30000.0 * 80 / (std::numbers::pi * 13000);
  EXPECT_NEAR(s.T1, t1, 1e-7);
  EXPECT_NEAR(s.TU, 4 * t1, 1e-7);
  EXPECT_NEAR(s.T2, 3 * t1, 1e-7);
  EXPECT_EQ(s.NS, 13000 - 13000 / 4.0);
  EXPECT_EQ(s.LastEntry, kP1);
  EXPECT_TRUE(s.CheckBoxesIdle);
  EXPECT_EQ(s.EditionText, "    Free version - 2024");
  EXPECT_EQ(s.Z1, 30);
  EXPECT_EQ(s.ZS, 30);
  EXPECT_EQ(s.Z2, 90);
}

struct VersionRatio {
  int version;
  double ratio;  // of the 30/90 gear: base ratio 4
};

void PrintTo(const VersionRatio& c, std::ostream* os) {
  *os << "version " << c.version;
}

class RatioPerVersion : public testing::TestWithParam<VersionRatio> {};

TEST_P(RatioPerVersion, BaseRatioRoundTripAndTeeth) {
  const auto& c = GetParam();
  GearTrain s;
  s.RatioBase = 4;
  EXPECT_DOUBLE_EQ(s.RatioOfVersion(c.version), c.ratio);
  s.Ratio = c.ratio;
  EXPECT_DOUBLE_EQ(s.BaseRatioOf(c.version), 4);
  s.RatioBase = s.BaseRatioOf(c.version);
  EXPECT_DOUBLE_EQ(s.RatioOfVersion(c.version), c.ratio);
  s.Z1 = 30;
  s.Z2 = 90;
  s.Ratio = 0;
  s.RatioFromTeeth(c.version);
  EXPECT_DOUBLE_EQ(s.Ratio, c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Versions, RatioPerVersion,
                         testing::Values(VersionRatio{1, 4.0 / 3}, VersionRatio{2, 0.75},
                                         VersionRatio{3, 4}, VersionRatio{4, 0.25},
                                         VersionRatio{5, 3}, VersionRatio{6, 1.0 / 3}));

TEST(RatioFromTeeth, DifferentialVersionLeavesRatio) {
  GearTrain s;
  s.Z1 = 30;
  s.Z2 = 90;
  s.Ratio = 2.5;
  s.RatioFromTeeth(7);
  EXPECT_EQ(s.Ratio, 2.5);
}

TEST(RatioFromTeeth, ExactQuotients) {
  GearTrain s;
  s.Z1 = 27;
  s.Z2 = 81;
  s.RatioFromTeeth(3);
  EXPECT_EQ(s.Ratio, 108.0 / 27.0);
  s.RatioFromTeeth(1);
  EXPECT_EQ(s.Ratio, 27.0 / 81.0 + 1);
}

TEST(VersionChange, ThereAndBackKeepsTheRatio) {
  GearTrain s;
  s.Ratio = 4;
  s.RatioBase = s.BaseRatioOf(3);
  s.Ratio = s.RatioOfVersion(5);
  EXPECT_DOUBLE_EQ(s.Ratio, 3);
  s.RatioBase = s.BaseRatioOf(5);
  s.Ratio = s.RatioOfVersion(3);
  EXPECT_DOUBLE_EQ(s.Ratio, 4);
}

}  // namespace
}  // namespace planetary

// The version table read column against column: the ratio from the teeth, from the base
// ratio and the ring window must describe one and the same gear in every blocked version.

#include "core/gear/arrangement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace planetary {
namespace {

class BlockedVersion : public testing::TestWithParam<int> {};

TEST_P(BlockedVersion, MembersAreDistinct) {
  const Arrangement& a = ArrangementOf(GetParam());
  EXPECT_TRUE(a.blockedKind);
  EXPECT_EQ(a.blocked + a.input + a.output, kSun + kRing + kCarrier);
  EXPECT_NE(a.blocked, a.input);
  EXPECT_NE(a.input, a.output);
  EXPECT_EQ(a.picture, GetParam());
}

// Gears with z1 = 27 … 33 and B = 1 + z2/z1 from 2.1 to 9: the teeth, the base ratio and the
// ring window agree, and every such gear is admissible in every blocked version.
TEST_P(BlockedVersion, TeethBaseRatioAndRingWindowAgree) {
  const Arrangement& a = ArrangementOf(GetParam());
  for (int z1 = 27; z1 <= 33; ++z1) {
    for (int z2 = 2 * z1 - 20; z2 <= 8 * z1; z2 += 7) {
      if (z2 <= z1) continue;
      const double u = a.fromTeeth(z1, z2, z1 + z2);
      const double b = (z1 + z2) / static_cast<double>(z1);
      EXPECT_NEAR(u, a.fromBase(b), 1e-12 * u) << z1 << " " << z2;
      EXPECT_NEAR(a.toBase(u), b, 1e-12 * b) << z1 << " " << z2;
      EXPECT_TRUE(a.Admits(u)) << z1 << " " << z2;
      EXPECT_NEAR(a.ringLow(z1, u, u), z2, 1e-9) << z1 << " " << z2;
      EXPECT_NEAR(a.ringHigh(z1, u, u), z2, 1e-9) << z1 << " " << z2;
      // A wider window brackets the ring from both sides.
      EXPECT_LT(a.ringLow(z1, 0.99 * u, 1.01 * u), z2);
      EXPECT_GT(a.ringHigh(z1, 0.99 * u, 1.01 * u), z2);
    }
  }
}

TEST_P(BlockedVersion, IsFoundByItsBlockedMemberAndInput) {
  const Arrangement& a = ArrangementOf(GetParam());
  EXPECT_EQ(BlockedVersionOf(a.blocked, a.input), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Versions, BlockedVersion, testing::Range(1, 7));

TEST(BlockedVersionOf, AMemberCannotDriveItself) {
  for (int member : {kSun, kRing, kCarrier}) EXPECT_EQ(BlockedVersionOf(member, member), 0);
}

// The ends of each admissible range are refused, the inside accepted.
struct RangeCase {
  int version;
  double inside, lowEnd, highEnd;
};

TEST(AdmissibleRange, EndsAreExcluded) {
  const RangeCase cases[] = {{1, 1.5, 1, 2},    {2, 0.75, 0.5, 1},   {3, 4, 2, INFINITY},
                             {4, 0.25, 0, 0.5}, {5, 3, 1, INFINITY}, {6, 0.5, 0, 1}};
  for (const RangeCase& c : cases) {
    const Arrangement& a = ArrangementOf(c.version);
    EXPECT_TRUE(a.Admits(c.inside)) << c.version;
    EXPECT_FALSE(a.Admits(c.lowEnd)) << c.version;
    EXPECT_FALSE(a.Admits(c.highEnd)) << c.version;
    EXPECT_FALSE(a.Admits(std::nextafter(c.lowEnd, -1.0))) << c.version;
  }
}

// The lone member is alone on its side: the single input in 7 to 9, the one member that is
// no input in 10 to 15.
TEST(DifferentialVersion, LoneMemberStandsAlone) {
  for (int v = 7; v <= 15; ++v) {
    const Arrangement& a = ArrangementOf(v);
    EXPECT_FALSE(a.blockedKind) << v;
    EXPECT_EQ(a.blocked, kNoMember) << v;
    EXPECT_EQ(a.picture, 7) << v;
    const int inputs = a.inputs[0] + a.inputs[1] + a.inputs[2];
    EXPECT_EQ(inputs, v <= 9 ? 1 : 2) << v;
    EXPECT_EQ(a.inputs[static_cast<std::size_t>(a.lone)], inputs == 1) << v;
    EXPECT_EQ(a.SingleInput(), inputs == 1) << v;
    EXPECT_NE(a.share, a.lone) << v;
    EXPECT_NE(a.share, kNoMember) << v;
    EXPECT_FALSE(a.Admits(1.5)) << v;
  }
}

TEST(UnknownVersion, BlocksNothingAndDrawsNothing) {
  for (int v : {0, -1, 16, 1000}) {
    const Arrangement& a = ArrangementOf(v);
    EXPECT_EQ(a.version, 0);
    EXPECT_FALSE(a.blockedKind);
    EXPECT_EQ(a.picture, 0);
  }
}

}  // namespace
}  // namespace planetary

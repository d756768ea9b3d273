// The members' senses of rotation in the differential versions, from the statics: the sun's
// and the ring's torques act in one sense and the carrier's in the other, and an input turns
// with its torque, an output against it.

#include "core/power_flow/rotation_sense.h"

#include <gtest/gtest.h>

namespace planetary {
namespace {

struct Senses {
  int version;
  int sun, ring, carrier;
};

class RotationSenses : public testing::TestWithParam<Senses> {};

TEST_P(RotationSenses, FollowTheTorquesAndThePowerFlow) {
  const Senses& s = GetParam();
  EXPECT_EQ(RotationSense(s.version, 0), s.sun);
  EXPECT_EQ(RotationSense(s.version, 1), s.ring);
  EXPECT_EQ(RotationSense(s.version, 2), s.carrier);
}

// + is the sun's sense in version 7. 7: the sun drives (+); the ring, with a torque in the
// sun's sense, takes power out and so turns against it; the carrier, with the opposite torque,
// turns with the sun. 8: the ring drives, the sun turns against it, the carrier with it.
// 9 to 11: the carrier's torque opposes those of sun and ring, and it is alone on its side of
// the power flow: all three turn alike. 12, 13: sun and carrier drive, so they turn against
// each other's torque sense; the ring's output turns with the carrier. 14, 15: ring and
// carrier drive, the sun's output turns with the carrier.
INSTANTIATE_TEST_SUITE_P(Differential, RotationSenses,
                         testing::Values(Senses{7, 1, -1, 1}, Senses{8, -1, 1, 1},
                                         Senses{9, 1, 1, 1}, Senses{10, 1, 1, 1},
                                         Senses{11, 1, 1, 1}, Senses{12, 1, -1, -1},
                                         Senses{13, 1, -1, -1}, Senses{14, -1, 1, -1},
                                         Senses{15, -1, 1, -1}),
                         [](const testing::TestParamInfo<Senses>& info) {
                           return "Version" + std::to_string(info.param.version);
                         });

TEST(RotationSense, TheBlockedMemberStandsStill) {
  EXPECT_EQ(RotationSense(1, 0), 0);
  EXPECT_EQ(RotationSense(2, 0), 0);
  EXPECT_EQ(RotationSense(3, 1), 0);
  EXPECT_EQ(RotationSense(4, 1), 0);
  EXPECT_EQ(RotationSense(5, 2), 0);
  EXPECT_EQ(RotationSense(6, 2), 0);
}

TEST(RotationSense, ANumberThatIsNoVersionKeepsTheMagnitudes) {
  for (int member = 0; member < 3; ++member) {
    EXPECT_EQ(RotationSense(0, member), 1);
    EXPECT_EQ(RotationSense(16, member), 1);
  }
}

}  // namespace
}  // namespace planetary

// The arrangement of every version in words, against the version table of the main window:
// blocked member, power input and output of versions 1 to 6, inputs of the differential.

#include "core/gear/arrangement_text.h"

#include <gtest/gtest.h>

namespace planetary {
namespace {

struct Sentence {
  int version;
  const char* text;
};

class ArrangementSentenceOf : public testing::TestWithParam<Sentence> {};

TEST_P(ArrangementSentenceOf, NamesBlockedInputAndOutput) {
  EXPECT_EQ(ArrangementSentence(GetParam().version), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ArrangementSentenceOf,
    testing::Values(
        Sentence{1, "Version 1: sun gear blocked, input at the ring gear, output at the carrier"},
        Sentence{2, "Version 2: sun gear blocked, input at the carrier, output at the ring gear"},
        Sentence{3, "Version 3: ring gear blocked, input at the sun gear, output at the carrier"},
        Sentence{4, "Version 4: ring gear blocked, input at the carrier, output at the sun gear"},
        Sentence{5, "Version 5: carrier blocked, input at the sun gear, output at the ring gear"},
        Sentence{6, "Version 6: carrier blocked, input at the ring gear, output at the sun gear"},
        Sentence{7,
                 "Version 7: differential, input at the sun gear, output at the ring gear and "
                 "the carrier"},
        Sentence{8,
                 "Version 8: differential, input at the ring gear, output at the sun gear and "
                 "the carrier"},
        Sentence{9,
                 "Version 9: differential, input at the carrier, output at the sun gear and the "
                 "ring gear"},
        Sentence{10,
                 "Version 10: differential, input at the sun gear and the ring gear, output at "
                 "the carrier"},
        Sentence{11,
                 "Version 11: differential, input at the sun gear and the ring gear, output at "
                 "the carrier"},
        Sentence{12,
                 "Version 12: differential, input at the sun gear and the carrier, output at "
                 "the ring gear"},
        Sentence{13,
                 "Version 13: differential, input at the sun gear and the carrier, output at "
                 "the ring gear"},
        Sentence{14,
                 "Version 14: differential, input at the ring gear and the carrier, output at "
                 "the sun gear"},
        Sentence{15,
                 "Version 15: differential, input at the ring gear and the carrier, output at "
                 "the sun gear"},
        Sentence{0, "Version 0: no arrangement"}),
    [](const testing::TestParamInfo<Sentence>& info) {
      return "Version" + std::to_string(info.param.version);
    });

TEST(MemberName, NamesEachMemberWithItsArticle) {
  EXPECT_EQ(MemberName(0), "the sun gear");
  EXPECT_EQ(MemberName(1), "the ring gear");
  EXPECT_EQ(MemberName(2), "the carrier");
  EXPECT_EQ(MemberName(-1), "no member");
}

}  // namespace
}  // namespace planetary

#include <gtest/gtest.h>

#include <ostream>

#include "core/power_flow/member_quantities.h"
#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

class FieldEvents : public testing::Test, public MainWindowFixture {
 protected:
  void ExpectSameQuantities(const GearTrain& before) {
    const MemberQuantities was = MemberQuantities::Of(before);
    const MemberQuantities is = MemberQuantities::Of(state);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(is.P[i], was.P[i]) << "P of member " << i;
      EXPECT_EQ(is.N[i], was.N[i]) << "N of member " << i;
      EXPECT_EQ(is.T[i], was.T[i]) << "T of member " << i;
    }
    EXPECT_EQ(state.Ratio, before.Ratio);
    EXPECT_EQ(state.LastEntry, before.LastEntry);
  }
};

// Every field left without a change, in a blocked version and in differential mode: the
// rounded texts the program wrote are not read back.
struct Untouched {
  int blocked;  // item of "Blocked"
  C field;
};

void PrintTo(const Untouched& u, std::ostream* os) {
  *os << ControlName(u.field) << " with item " << u.blocked << " blocked";
}

class UntouchedFields : public testing::TestWithParam<Untouched>, public MainWindowFixture {};

TEST_P(UntouchedFields, RunNoEntryWhenLeft) {
  ChooseBlocked(GetParam().blocked);
  const GearTrain before = state;
  const auto texts = view.texts;
  flow.LeaveField(GetParam().field);
  flow.LeaveField(GetParam().field);
  const MemberQuantities was = MemberQuantities::Of(before);
  const MemberQuantities is = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(is.P[i], was.P[i]);
    EXPECT_EQ(is.N[i], was.N[i]);
    EXPECT_EQ(is.T[i], was.T[i]);
  }
  EXPECT_EQ(state.LastEntry, before.LastEntry);
  EXPECT_EQ(view.texts, texts);
  EXPECT_TRUE(view.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, UntouchedFields,
                         testing::Values(Untouched{1, C::Edit1}, Untouched{1, C::Edit3},
                                         Untouched{1, C::Edit4}, Untouched{1, C::Edit6},
                                         Untouched{1, C::Edit7}, Untouched{1, C::Edit9},
                                         Untouched{1, C::Edit10}, Untouched{3, C::Edit1},
                                         Untouched{3, C::Edit2}, Untouched{3, C::Edit3},
                                         Untouched{3, C::Edit5}, Untouched{3, C::Edit7},
                                         Untouched{3, C::Edit8}, Untouched{3, C::Edit9}));

TEST_F(FieldEvents, EnterRunsTheEntryOnAnUntouchedField) {
  flow.EnterField(C::Edit7);  // re-reads the shown, rounded torque
  EXPECT_EQ(state.T1, 58.76);
  EXPECT_EQ(state.LastEntry, kT1);
  flow.EnterField(C::Edit3);
  EXPECT_EQ(state.LastEntry, kPU);
}

TEST_F(FieldEvents, ATypedFieldIsEnteredOnceWhenLeft) {
  Edit(C::Edit1, "100");
  flow.LeaveField(C::Edit1);
  EXPECT_EQ(state.P1, 100);
  EXPECT_EQ(state.LastEntry, kP1);
  EXPECT_EQ(view.Text(C::Edit1), "100.00");
  flow.EnterField(C::Edit3);
  flow.LeaveField(C::Edit1);  // rewritten by the program since
  EXPECT_EQ(state.LastEntry, kPU);
}

TEST_F(FieldEvents, EnterThenLeavingEntersOnce) {
  Edit(C::Edit10, "5");
  flow.EnterField(C::Edit10);
  ASSERT_EQ(state.Ratio, 5);
  EXPECT_EQ(view.Text(C::Edit10), "5");  // kept as typed, yet taken
  view.SetText(C::Edit6, "marker");
  flow.LeaveField(C::Edit10);
  EXPECT_EQ(view.Text(C::Edit6), "marker");
}

TEST_F(FieldEvents, ARefusedFieldIsRefusedAgainWhenLeft) {
  Edit(C::Edit4, "abc");
  flow.LeaveField(C::Edit4);
  flow.LeaveField(C::Edit4);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[1].text, "Invalid format of the number.");
  EXPECT_EQ(view.focused, (std::vector<C>{C::Edit4, C::Edit4}));
  EXPECT_EQ(view.Text(C::Edit4), "abc");
  Edit(C::Edit4, "6500");
  flow.LeaveField(C::Edit4);
  flow.LeaveField(C::Edit4);
  EXPECT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(state.NU, 1625);
  EXPECT_EQ(view.Text(C::Edit4), "6500");
}

TEST_F(FieldEvents, ARefusedShownTextIsRefusedAgainWhenLeft) {
  // A program's text can be refused too: a power below half a hundredth shows as 0.00.
  Edit(C::Edit1, "0.004");
  flow.EnterField(C::Edit1);
  ASSERT_EQ(view.Text(C::Edit3), "0.00");
  flow.EnterField(C::Edit3);
  ASSERT_EQ(view.messages.size(), 1u);
  const GearTrain refused = state;
  flow.LeaveField(C::Edit3);
  EXPECT_EQ(view.messages.size(), 2u);
  ExpectSameQuantities(refused);
}

TEST_F(FieldEvents, TheTriggerTextIsEnteredWhenLeft) {
  Edit(C::Edit10, "5");
  flow.EnterField(C::Edit10);
  Edit(C::Edit10, "zqx");
  flow.EnterField(C::Edit10);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "  Info !");
  flow.FormPaint();  // the repaint after the box keeps the text
  EXPECT_EQ(view.Text(C::Edit10), "4.000");
  EXPECT_EQ(state.Ratio, 5);
  flow.LeaveField(C::Edit10);
  EXPECT_EQ(state.Ratio, 4);
  EXPECT_EQ(state.NU, 3250);
  EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(FieldEvents, ACorrectedOutputIsConfirmedWhenLeft) {
  ChooseBlocked(3);
  Edit(C::Edit8, "200");
  flow.EnterField(C::Edit8);
  ASSERT_EQ(view.messages.size(), 1u);
  ASSERT_EQ(view.Text(C::Edit8), "176.29");
  flow.FormPaint();
  EXPECT_EQ(view.Text(C::Edit8), "176.29");
  flow.LeaveField(C::Edit8);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(state.LastEntry, kT2);
  EXPECT_EQ(state.T2, 176.29);
}

}  // namespace
}  // namespace planetary

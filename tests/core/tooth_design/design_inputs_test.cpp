#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

struct EntryCase {
  std::string name;
  DesignControl field;
  std::string text;
  std::function<double(const ToothDesign&)> stored;
  double value;         // what the variable holds afterwards: its default when refused
  std::string message;  // empty: accepted
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class DesignEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(DesignEntry, StoresOnlyAnAcceptedValue) {
  const EntryCase& c = GetParam();
  DesignFixture f;
  f.Type(c.field, c.text);
  EXPECT_EQ(c.stored(f.design), c.value);
  EXPECT_EQ(f.state.ValCode, 0);
  if (c.message.empty()) {
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_TRUE(f.view.focused.empty());
  } else {
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0].title, "  Error !");
    EXPECT_EQ(f.view.messages[0].text, c.message);
    ASSERT_EQ(f.view.focused.size(), 1u);
    EXPECT_EQ(f.view.focused[0], c.field);
  }
}

const std::string kK = "Number of satellites must be two at least.";
const std::string kZ1Min = "Minimal number of teeth of the sun gear is 5";
const std::string kZ1Max = "Maximal number of teeth of the sun gear is 200";
const std::string kZSMin = "Minimal number of teeth of the satellite gear is 5";
const std::string kZSMax = "Maximal number of teeth of the satellite gear is 200";
const std::string kZ2Max = "Maximal number of teeth of the ring gear is 2000";
const std::string kTol = "Tolerance of the transmission ratio is in the range from 0 to 20 %";
const std::string kMn = "Normal module must be greater than 0.";
const std::string kAlpha = "Normal rack flank angle must lay from 0 to 40\xc2\xb0";
const std::string kBeta = "Helix angle must lay from 0 to 50\xc2\xb0";
const std::string kHaS = "Satellite gear addendum factor must lay from 0 to 3";
const std::string kStep = "Calculation step of AMC x1 and xS mustnot be negative";
const std::string kX1Min = "Minimal value of the sun gear AMC is -1.5";
const std::string kX1Max = "Maximal value of the sun gear AMC is 3";
const std::string kXSMin = "Minimal value of the satellite gear AMC is -1.5";
const std::string kXSMax = "Maximal value of the satellite gear AMC is 3";
const std::string kX2Min = "Minimal value of the ring gear AMC is -10";
const std::string kX2Max = "Maximal value of the ring gear AMC is 5";
const std::string kZ1MinAbove =
    "Minimal number of teeth of the sun gear must not exceed 200, the limit of the maximal number";
const std::string kZSMinAbove =
    "Minimal number of teeth of the satellite gear must not exceed 200, the limit of the maximal "
    "number";
const std::string kX1MinAbove =
    "Minimal value of the sun gear AMC must not exceed 3, the limit of the maximal value";
const std::string kXSMinAbove =
    "Minimal value of the satellite gear AMC must not exceed 3, the limit of the maximal value";
const std::string kX2MinAbove =
    "Minimal value of the ring gear AMC must not exceed 5, the limit of the maximal value";

#define VAR(member) [](const ToothDesign& d) { return static_cast<double>(d.Inputs.member); }

INSTANTIATE_TEST_SUITE_P(
    Fields, DesignEntry,
    testing::Values(EntryCase{"K_two", C::Edit1, "2", VAR(K), 2, ""},
                    EntryCase{"K_default_text", C::Edit1, " 3", VAR(K), 3, ""},
                    EntryCase{"K_one", C::Edit1, "1", VAR(K), 3, kK},
                    EntryCase{"K_zero", C::Edit1, "0", VAR(K), 3, kK},
                    EntryCase{"Z1Min_5", C::Edit2, "5", VAR(Z1Min), 5, ""},
                    EntryCase{"Z1Min_4", C::Edit2, "4", VAR(Z1Min), 27, kZ1Min},
                    // A minimum up to its maximum's limit, none beyond it.
                    EntryCase{"Z1Min_200", C::Edit2, "200", VAR(Z1Min), 200, ""},
                    EntryCase{"Z1Min_201", C::Edit2, "201", VAR(Z1Min), 27, kZ1MinAbove},
                    EntryCase{"ZSMin_200", C::Edit4, "200", VAR(ZSMin), 200, ""},
                    EntryCase{"ZSMin_201", C::Edit4, "201", VAR(ZSMin), 27, kZSMinAbove},
                    EntryCase{"X1Min_3", C::Edit13, "3", VAR(X1Min), 3, ""},
                    EntryCase{"X1Min_10", C::Edit13, "10", VAR(X1Min), 0, kX1MinAbove},
                    EntryCase{"X1Min_largest", C::Edit13, "1.7976931348623157e308", VAR(X1Min), 0,
                              kX1MinAbove},
                    EntryCase{"XSMin_3", C::Edit15, "3", VAR(XSMin), 3, ""},
                    EntryCase{"XSMin_3_01", C::Edit15, "3.01", VAR(XSMin), 0, kXSMinAbove},
                    EntryCase{"X2Min_5", C::Edit17, "5", VAR(X2Min), 5, ""},
                    EntryCase{"X2Min_5_01", C::Edit17, "5.01", VAR(X2Min), -5, kX2MinAbove},
                    EntryCase{"Z1Max_200", C::Edit3, "200", VAR(Z1Max), 200, ""},
                    EntryCase{"Z1Max_201", C::Edit3, "201", VAR(Z1Max), 30, kZ1Max},
                    EntryCase{"ZSMin_5", C::Edit4, "5", VAR(ZSMin), 5, ""},
                    EntryCase{"ZSMin_4", C::Edit4, "4", VAR(ZSMin), 27, kZSMin},
                    EntryCase{"ZSMax_200", C::Edit5, "200", VAR(ZSMax), 200, ""},
                    EntryCase{"ZSMax_201", C::Edit5, "201", VAR(ZSMax), 30, kZSMax},
                    EntryCase{"Z2Max_2000", C::Edit6, "2000", VAR(Z2Max), 2000, ""},
                    EntryCase{"Z2Max_2001", C::Edit6, "2001", VAR(Z2Max), 120, kZ2Max},
                    EntryCase{"Tolerance_0", C::Edit7, "0", VAR(Tolerance), 1e-5, ""},
                    EntryCase{"Tolerance_20", C::Edit7, "20", VAR(Tolerance), 20, ""},
                    EntryCase{"Tolerance_20_5", C::Edit7, "20.5", VAR(Tolerance), 1e-5, kTol},
                    EntryCase{"Tolerance_minus_1", C::Edit7, "-1", VAR(Tolerance), 1e-5, kTol},
                    EntryCase{"Mn_tiny", C::Edit8, "1e-9", VAR(Mn), 1e-9, ""},
                    EntryCase{"Mn_0", C::Edit8, "0", VAR(Mn), 1, kMn},
                    EntryCase{"AlphaN_40", C::Edit9, "40", VAR(AlphaNDeg), 40, ""},
                    EntryCase{"AlphaN_0", C::Edit9, "0", VAR(AlphaNDeg), 20, kAlpha},
                    EntryCase{"AlphaN_40_01", C::Edit9, "40.01", VAR(AlphaNDeg), 20, kAlpha},
                    EntryCase{"Beta_0", C::Edit10, "0", VAR(BetaDeg), 0, ""},
                    EntryCase{"Beta_50", C::Edit10, "50", VAR(BetaDeg), 50, ""},
                    EntryCase{"Beta_50_5", C::Edit10, "50.5", VAR(BetaDeg), 0, kBeta},
                    EntryCase{"Beta_negative", C::Edit10, "-0.1", VAR(BetaDeg), 0, kBeta},
                    EntryCase{"HaS_3", C::Edit11, "3", VAR(HaS), 3, ""},
                    EntryCase{"HaS_0", C::Edit11, "0", VAR(HaS), 1, kHaS},
                    EntryCase{"HaS_3_01", C::Edit11, "3.01", VAR(HaS), 1, kHaS},
                    EntryCase{"XStep_0", C::Edit12, "0", VAR(XStep), 0, ""},
                    EntryCase{"XStep_negative", C::Edit12, "-0.01", VAR(XStep), 0, kStep},
                    EntryCase{"X1Min_minus_1_5", C::Edit13, "-1.5", VAR(X1Min), -1.5, ""},
                    EntryCase{"X1Min_minus_1_51", C::Edit13, "-1.51", VAR(X1Min), 0, kX1Min},
                    EntryCase{"X1Max_3", C::Edit14, "3", VAR(X1Max), 3, ""},
                    EntryCase{"X1Max_3_01", C::Edit14, "3.01", VAR(X1Max), 0, kX1Max},
                    EntryCase{"XSMin_minus_1_5", C::Edit15, "-1.5", VAR(XSMin), -1.5, ""},
                    EntryCase{"XSMin_minus_1_51", C::Edit15, "-1.51", VAR(XSMin), 0, kXSMin},
                    EntryCase{"XSMax_3", C::Edit16, "3", VAR(XSMax), 3, ""},
                    EntryCase{"XSMax_3_01", C::Edit16, "3.01", VAR(XSMax), 0, kXSMax},
                    EntryCase{"X2Min_minus_10", C::Edit17, "-10", VAR(X2Min), -10, ""},
                    EntryCase{"X2Min_minus_10_01", C::Edit17, "-10.01", VAR(X2Min), -5, kX2Min},
                    EntryCase{"X2Max_5", C::Edit18, "5", VAR(X2Max), 5, ""},
                    EntryCase{"X2Max_5_01", C::Edit18, "5.01", VAR(X2Max), 0, kX2Max}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

#undef VAR

TEST(DesignEntryFormat, InvalidTextIsReportedWithItsPosition) {
  struct Case {
    DesignControl field;
    const char* text;
    int code;
  };
  for (const Case& c : {Case{C::Edit1, "3.0", 2}, Case{C::Edit7, "1,5", 2}, Case{C::Edit8, "", 1},
                        Case{C::Edit13, "0.5 ", 4}}) {
    DesignFixture f;
    f.Type(c.field, c.text);
    EXPECT_EQ(f.state.ValCode, c.code) << c.text;
    ASSERT_EQ(f.view.messages.size(), 1u) << c.text;
    EXPECT_EQ(f.view.messages[0].title, "  Error !");
    EXPECT_EQ(f.view.messages[0].text, "Invalid format of the number.");
    EXPECT_EQ(f.view.focused, std::vector<DesignControl>{c.field});
    EXPECT_EQ(f.view.Text(c.field), c.text);
  }
}

// A refused entry, of a format error or a bound, leaves the variable at its last accepted
// value, also when an accepted one came before it.
TEST(DesignEntryRefused, KeepsTheLastAcceptedValue) {
  DesignFixture f;
  f.Type(C::Edit1, "5");
  f.Type(C::Edit1, "1");
  f.Type(C::Edit1, "5.0");
  EXPECT_EQ(f.design.Inputs.K, 5);
  f.Type(C::Edit8, "2.5");
  f.Type(C::Edit8, "-0.1");
  f.Type(C::Edit8, "");
  EXPECT_EQ(f.design.Inputs.Mn, 2.5);
  f.Type(C::Edit11, "1e308");
  EXPECT_EQ(f.design.Inputs.HaS, 1.0);
  f.Type(C::Edit13, "-1e308");
  f.Type(C::Edit14, "1e308");
  EXPECT_EQ(f.design.Inputs.X1Min, 0.0);
  EXPECT_EQ(f.design.Inputs.X1Max, 0.0);
  EXPECT_EQ(f.view.messages.size(), 7u);
}

TEST(DesignEntryAngles, RadiansChangeOnlyWhenAccepted) {
  DesignFixture f;
  const double alpha = f.design.Inputs.AlphaN;
  f.Type(C::Edit9, "0");
  EXPECT_EQ(f.design.Inputs.AlphaN, alpha);
  f.Type(C::Edit9, "40");
  EXPECT_EQ(f.design.Inputs.AlphaN, kPi * 40 / 180);
  f.Type(C::Edit10, "30");
  EXPECT_EQ(f.design.Inputs.Beta, kPi * 30 / 180);
  f.Type(C::Edit10, "50.5");
  EXPECT_EQ(f.design.Inputs.BetaDeg, 30);
  EXPECT_EQ(f.design.Inputs.Beta, kPi * 30 / 180);
}

// The ratio window is the next search's.
TEST(DesignEntryTolerance, ZeroBecomesTinyAndSetsTheRatioWindow) {
  DesignFixture f;
  f.Type(C::Edit7, "0");
  EXPECT_EQ(f.design.Inputs.Tolerance, 1e-5);
  EXPECT_EQ(f.view.Text(C::Edit7), "0");
  f.Start();
  EXPECT_EQ(f.design.ListSetup().RatioLow, 4 * (100 - 1e-5) / 100);
  EXPECT_EQ(f.design.ListSetup().RatioHigh, 4 * (100 + 1e-5) / 100);
  f.state.RatioEntered = -2.5;  // the window brackets the magnitude
  f.Type(C::Edit7, "10");
  f.Start();
  EXPECT_DOUBLE_EQ(f.design.ListSetup().RatioLow, 2.25);
  EXPECT_DOUBLE_EQ(f.design.ListSetup().RatioHigh, 2.75);
  f.Type(C::Edit7, "20.5");
  EXPECT_EQ(f.design.Inputs.Tolerance, 10);
  f.Start();
  EXPECT_DOUBLE_EQ(f.design.ListSetup().RatioLow, 2.25);
  EXPECT_DOUBLE_EQ(f.design.ListSetup().RatioHigh, 2.75);
}

TEST(DesignCreate, SetsTheDefaultsAndFieldTexts) {
  DesignFixture f;
  const ToothDesign& d = f.design;
  EXPECT_EQ(d.Inputs.K, 3);
  EXPECT_EQ(d.Inputs.Z1Min, 27);
  EXPECT_EQ(d.Inputs.Z1Max, 30);
  EXPECT_EQ(d.Inputs.ZSMin, 27);
  EXPECT_EQ(d.Inputs.ZSMax, 30);
  EXPECT_EQ(d.Inputs.Z2Max, 120);
  EXPECT_EQ(d.Inputs.Tolerance, 1e-5);
  EXPECT_EQ(d.Inputs.Mn, 1.0);
  EXPECT_EQ(d.Inputs.AlphaNDeg, 20.0);
  EXPECT_EQ(d.Inputs.AlphaN, 0.3490658503988659);
  EXPECT_EQ(d.Inputs.Beta, 0.0);
  EXPECT_EQ(d.Inputs.HaS, 1.0);
  EXPECT_EQ(d.Inputs.XStep, 0.0);
  EXPECT_EQ(d.Inputs.X1Min, 0.0);
  EXPECT_EQ(d.Inputs.X1Max, 0.0);
  EXPECT_EQ(d.Inputs.XSMin, 0.0);
  EXPECT_EQ(d.Inputs.XSMax, 0.0);
  EXPECT_EQ(d.Inputs.X2Min, -5.0);
  EXPECT_EQ(d.Inputs.X2Max, 0.0);
  EXPECT_EQ(d.Geometry.Rejected, 0);
  EXPECT_EQ(d.Geometry.Gap, 10.0);
  EXPECT_EQ(f.state.Z1, 30);
  EXPECT_EQ(f.state.ZS, 30);
  EXPECT_EQ(f.state.Z2, 90);
  EXPECT_FALSE(d.SketchReady());
  EXPECT_FALSE(d.Selected());

  const std::map<DesignControl, std::string> texts = {
      {C::Edit1, " 3"},      {C::Edit2, "27"},      {C::Edit3, "30"},     {C::Edit4, "27"},
      {C::Edit5, "30"},      {C::Edit6, "120"},     {C::Edit7, "0.0"},    {C::Edit8, "1.000"},
      {C::Edit9, "20.0000"}, {C::Edit10, "0.0000"}, {C::Edit11, "1.000"}, {C::Edit12, "0.0"},
      {C::Edit13, "0.000"},  {C::Edit14, "0.000"},  {C::Edit15, "0.000"}, {C::Edit16, "0.000"},
      {C::Edit17, "-5.000"}, {C::Edit18, "0.000"}};
  EXPECT_EQ(f.view.texts, texts);
}

TEST(DesignCreate, DefaultTextsEnterWithoutComplaint) {
  DesignFixture f;
  for (int i = 0; i <= static_cast<int>(C::Edit18); ++i) f.design.EditExit(DesignControl(i));
  EXPECT_TRUE(f.view.messages.empty());
  EXPECT_EQ(f.design.Inputs.K, 3);
  EXPECT_EQ(f.design.Inputs.Tolerance, 1e-5);
  EXPECT_EQ(f.design.Inputs.AlphaN, 0.3490658503988659);
  EXPECT_EQ(f.design.Inputs.X2Min, -5.0);
}

TEST(DesignKeys, EnterInAFieldRunsItsEntryOnly) {
  DesignFixture f;
  f.view.SetText(C::Edit1, "1");
  f.design.FormKeyPress(C::Edit1, 'a');
  EXPECT_TRUE(f.view.messages.empty());
  f.design.FormKeyPress(C::Button1, kEnterKey);
  f.design.FormKeyPress(C::ListView1, kEnterKey);
  EXPECT_TRUE(f.view.messages.empty());
  f.design.FormKeyPress(C::Edit1, kEnterKey);
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_EQ(f.view.messages[0].text, kK);
  EXPECT_EQ(f.design.Inputs.K, 3);
}

struct RangeCase {
  std::string name;
  std::function<void(ToothDesign&)> set;
  DesignControl field;  // the field rewritten, if any
  std::string text;     // its new text
  std::function<double(const ToothDesign&)> raised;
  double value;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class Normalize : public testing::TestWithParam<RangeCase> {};

TEST_P(Normalize, RaisesAMaximumBelowItsMinimum) {
  const RangeCase& c = GetParam();
  DesignFixture f;
  c.set(f.design);
  f.view.texts.clear();
  f.design.NormalizeRanges();
  EXPECT_EQ(c.raised(f.design), c.value);
  if (c.text.empty()) {
    EXPECT_TRUE(f.view.texts.empty());
  } else {
    EXPECT_EQ(f.view.texts, (std::map<DesignControl, std::string>{{c.field, c.text}}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Normalize,
    testing::Values(
        RangeCase{"Z1", [](ToothDesign& d) { d.Inputs.Z1Min = 31; }, C::Edit3, "31",
                  [](const ToothDesign& d) { return double(d.Inputs.Z1Max); }, 31},
        RangeCase{"ZS_beyond_its_limit", [](ToothDesign& d) { d.Inputs.ZSMin = 300; }, C::Edit5,
                  "300", [](const ToothDesign& d) { return double(d.Inputs.ZSMax); }, 300},
        RangeCase{"X1", [](ToothDesign& d) { d.Inputs.X1Min = 0.25; }, C::Edit14, "0.2500",
                  [](const ToothDesign& d) { return d.Inputs.X1Max; }, 0.25},
        RangeCase{"XS_negative", [](ToothDesign& d) { d.Inputs.XSMin = -1.5, d.Inputs.XSMax = -2; },
                  C::Edit16, "-1.5000", [](const ToothDesign& d) { return d.Inputs.XSMax; }, -1.5},
        RangeCase{"X2", [](ToothDesign& d) { d.Inputs.X2Min = -1, d.Inputs.X2Max = -2; }, C::Edit18,
                  "-1.0000", [](const ToothDesign& d) { return d.Inputs.X2Max; }, -1},
        RangeCase{"equal_ends_stay",
                  [](ToothDesign& d) { d.Inputs.Z1Min = 30, d.Inputs.X1Min = 0; }, C::Edit3, "",
                  [](const ToothDesign& d) { return double(d.Inputs.Z1Max); }, 30}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace planetary

// The sheet's inputs: defaults that follow the set, entries that refuse a text and change
// nothing, and the rows it copies.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/sheet_inputs.h"
#include "core/strength/gear_steels.h"

namespace planetary::data_sheet::test {
namespace {

using strength::Gear;

TEST(SheetInputs, DefaultsFollowTheSetUntilEntered) {
  SheetInputs in = DefaultInputs(2.5, 4, 31);
  EXPECT_DOUBLE_EQ(in.faceWidth, 25);
  EXPECT_DOUBLE_EQ(in.kGamma, 1.25);
  EXPECT_DOUBLE_EQ(in.kA, 1.0);
  EXPECT_EQ(in.grade, 7);
  EXPECT_DOUBLE_EQ(in.kHBeta, 1.0);
  EXPECT_DOUBLE_EQ(in.sHMin, 1.0);
  EXPECT_DOUBLE_EQ(in.sFMin, 1.4);
  EXPECT_DOUBLE_EQ(in.sigmaHlim[0], 1500);
  EXPECT_EQ(in.cutterTeeth, 31);
  EXPECT_DOUBLE_EQ(in.cutterTipRadius, 0.38);
  EXPECT_DOUBLE_EQ(in.rackRootRadius[1], 0.38);
  FollowSet(in, 3, 5, 33);
  EXPECT_EQ(in.cutterTeeth, 33);
  EXPECT_DOUBLE_EQ(in.faceWidth, 30);
  EXPECT_DOUBLE_EQ(in.kGamma, 1.35);
  ASSERT_FALSE(EnterField(in, SheetField::kFaceWidth, "42"));
  ASSERT_FALSE(EnterField(in, SheetField::kKGamma, "1.2"));
  ASSERT_FALSE(EnterField(in, SheetField::kCutterTeeth, "25"));
  FollowSet(in, 4, 3, 40);
  EXPECT_EQ(in.cutterTeeth, 25);
  EXPECT_DOUBLE_EQ(in.faceWidth, 42);
  EXPECT_DOUBLE_EQ(in.kGamma, 1.2);
}

struct Refusal {
  SheetField field;
  const char* text;
  const char* message;
};

class RefusedEntry : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedEntry, ChangesNothing) {
  SheetInputs in = DefaultInputs(2, 3, 30);
  const SheetInputs before = in;
  const std::optional<std::string> message = EnterField(in, GetParam().field, GetParam().text);
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, GetParam().message);
  EXPECT_EQ(CopyText(SheetRows({}, {}, in, {})), CopyText(SheetRows({}, {}, before, {})));
  EXPECT_FALSE(in.faceWidthEntered);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedEntry,
    testing::Values(
        Refusal{SheetField::kFaceWidth, "0",
                "The face width b must lie between 0.001 and 10000 mm."},
        Refusal{SheetField::kFaceWidth, "12,5",
                "Invalid format of the number: type the decimal separator as a point (12.5, not "
                "12,5)."},
        Refusal{SheetField::kKA, "1,5E1",
                "Invalid format of the number: type the decimal separator as a point (12.5, not "
                "12,5)."},
        Refusal{SheetField::kKA, "1,2.5", "Invalid format of the number."},
        Refusal{SheetField::kKA, "1.2,5", "Invalid format of the number."},
        Refusal{SheetField::kFaceWidth, "", "Invalid format of the number."},
        Refusal{SheetField::kKA, "0.9", "The application factor KA must lie between 1 and 10."},
        Refusal{SheetField::kGrade, "4", "The accuracy grade must be a whole number from 5 to 12."},
        Refusal{SheetField::kGrade, "7.5", "Invalid format of the number."},
        Refusal{SheetField::kGrade, "13",
                "The accuracy grade must be a whole number from 5 to 12."},
        Refusal{SheetField::kHlimRing, "-1", "\u03c3Hlim must lie between 1 and 5000 N/mm\u00b2."},
        Refusal{SheetField::kSFMin, "nan", "Invalid format of the number."},
        Refusal{SheetField::kCutterTeeth, "7",
                "The cutter's teeth z0 must be a whole number from 8 to 500."},
        Refusal{SheetField::kCutterTeeth, "20.5", "Invalid format of the number."},
        Refusal{SheetField::kCutterTipRadius, "0.5",
                "The cutter's tip radius \u03c1a0 must lie between 0 and 0.47 mn."},
        Refusal{SheetField::kRootRadiusSun, "-0.1",
                "The root radius \u03c1fP must lie between 0 and 0.47 mn."},
        Refusal{SheetField::kLife, "0",
                "The required life Lh must lie between 1 and 10000000 h, or read "
                "\"endurance\"."},
        Refusal{SheetField::kLife, "Endurance",
                "The required life Lh must lie between 1 and 10000000 h, or read "
                "\"endurance\"."},
        Refusal{SheetField::kPeakFactor, "0.99", "The peak factor must lie between 1 and 20."},
        Refusal{SheetField::kOil, "1",
                "The oil's viscosity \u03bd40 must lie between 2 and 3200 "
                "mm\u00b2/s."},
        Refusal{SheetField::kRingRim, "hollow",
                "The rim thickness sR must lie between 0.001 and 10000 mm, or read \"solid\"."},
        Refusal{SheetField::kKV, "0.9", "KV must lie between 1 and 10, or read \"computed\"."},
        Refusal{SheetField::kCutterShift, "1.5",
                "The cutter's profile shift x0 must lie between -1 and 1."}));

TEST(SheetInputs, AcceptedEntriesAtTheirBounds) {
  SheetInputs in = DefaultInputs(2, 3, 30);
  EXPECT_FALSE(EnterField(in, SheetField::kKA, "1"));
  EXPECT_FALSE(EnterField(in, SheetField::kGrade, "12"));
  EXPECT_FALSE(EnterField(in, SheetField::kGrade, "5"));
  EXPECT_FALSE(EnterField(in, SheetField::kFlimSatellite, "2000"));
  EXPECT_EQ(in.grade, 5);
  EXPECT_DOUBLE_EQ(in.sigmaFlim[1], 2000);
  EXPECT_EQ(FieldText(in, SheetField::kFlimSatellite), "2000");
  EXPECT_EQ(FieldText(in, SheetField::kKA), "1");
}

TEST(SheetInputs, LifeIsHoursOrEndurance) {
  SheetInputs in = DefaultInputs(2, 3, 30);
  EXPECT_EQ(FieldText(in, SheetField::kLife), "endurance");
  EXPECT_EQ(FieldText(in, SheetField::kPeakFactor), "2");
  ASSERT_FALSE(EnterField(in, SheetField::kLife, "20000"));
  EXPECT_EQ(FieldText(in, SheetField::kLife), "20000");
  ASSERT_FALSE(EnterField(in, SheetField::kPeakFactor, "2.5"));
  strength::RatingInputs r = RatingInputsOf(in, 100, 1000, 3);
  EXPECT_DOUBLE_EQ(r.lifeHours, 20000);
  EXPECT_DOUBLE_EQ(r.peakFactor, 2.5);
  ASSERT_FALSE(EnterField(in, SheetField::kLife, "endurance"));
  EXPECT_DOUBLE_EQ(RatingInputsOf(in, 100, 1000, 3).lifeHours, 0);
}

TEST(SheetInputs, OilSurfacesRimAndKVReachTheRating) {
  SheetInputs in = DefaultInputs(2, 3, 30);
  EXPECT_EQ(FieldText(in, SheetField::kOil), "220");
  EXPECT_EQ(FieldText(in, SheetField::kFlankRoughness), "3");
  EXPECT_EQ(FieldText(in, SheetField::kRootRoughness), "10");
  EXPECT_EQ(FieldText(in, SheetField::kRingRim), "solid");
  EXPECT_EQ(FieldText(in, SheetField::kKV), "computed");
  ASSERT_FALSE(EnterField(in, SheetField::kOil, "100"));
  ASSERT_FALSE(EnterField(in, SheetField::kRingRim, "6"));
  ASSERT_FALSE(EnterField(in, SheetField::kKV, "1.2"));
  ASSERT_FALSE(EnterField(in, SheetField::kFlankRoughness, "1.5"));
  const strength::RatingInputs r = RatingInputsOf(in, 100, 1000, 3);
  EXPECT_DOUBLE_EQ(r.nu40, 100);
  EXPECT_DOUBLE_EQ(r.ringRim, 6);
  EXPECT_DOUBLE_EQ(r.kV, 1.2);
  EXPECT_DOUBLE_EQ(r.flankRoughness, 1.5);
  EXPECT_DOUBLE_EQ(r.rootRoughness, 10);
  ASSERT_FALSE(EnterField(in, SheetField::kKV, "computed"));
  EXPECT_EQ(FieldText(in, SheetField::kKV), "computed");
}

TEST(SheetInputs, ToolsReachTheRating) {
  SheetInputs in = DefaultInputs(2, 3, 30);
  ASSERT_FALSE(EnterField(in, SheetField::kRootRadiusSatellite, "0.25"));
  ASSERT_FALSE(EnterField(in, SheetField::kCutterShift, "-0.1"));
  ASSERT_FALSE(EnterField(in, SheetField::kCutterTipRadius, "0.2"));
  const strength::RatingInputs r = RatingInputsOf(in, 100, 1000, 3);
  EXPECT_DOUBLE_EQ(r.racks[0].rhoFP, 0.38);
  EXPECT_DOUBLE_EQ(r.racks[1].rhoFP, 0.25);
  EXPECT_DOUBLE_EQ(r.racks[1].hfP, 1.25);
  EXPECT_DOUBLE_EQ(r.ringCutter.z0, 30);
  EXPECT_DOUBLE_EQ(r.ringCutter.x0, -0.1);
  EXPECT_DOUBLE_EQ(r.ringCutter.rhoA0, 0.2);
  EXPECT_EQ(FieldText(in, SheetField::kCutterTeeth), "30");
}

TEST(SheetInputs, SteelBringsItsLimits) {
  SheetInputs in = DefaultInputs(2, 3, 30);
  ChooseSteel(in, Gear::kRing, 1);
  EXPECT_EQ(in.steel[2], 1);
  EXPECT_DOUBLE_EQ(in.sigmaHlim[2], 767);
  EXPECT_DOUBLE_EQ(in.sigmaFlim[2], 314);
  EXPECT_DOUBLE_EQ(in.sigmaHlim[0], 1500);
}

TEST(Safety, VerdictAgainstRequiredValue) {
  EXPECT_EQ(JudgeSafety(1.39, 1.4), checks::Verdict::kFault);
  EXPECT_EQ(JudgeSafety(1.4, 1.4), checks::Verdict::kWarning);
  EXPECT_EQ(JudgeSafety(1.53, 1.4), checks::Verdict::kWarning);
  EXPECT_EQ(JudgeSafety(1.55, 1.4), checks::Verdict::kOk);
  EXPECT_EQ(JudgeSafety(std::numeric_limits<double>::quiet_NaN(), 1.4), checks::Verdict::kFault);
  EXPECT_EQ(JudgeSafety(std::numeric_limits<double>::infinity(), 1.4), checks::Verdict::kOk);
}

TEST(SheetRows, CopyIsTabSeparatedNameValueUnit) {
  const std::vector<SheetRow> rows = {
      {"Geometry", {}, {}, {}, true},
      {"Tip diameter da1 of the sun gear", "59.924", "mm", {}, false},
      {"Zone factor ZH", "2.4946", "", {}, false}};
  EXPECT_EQ(CopyText(rows),
            "Geometry\nTip diameter da1 of the sun gear\t59.924\tmm\nZone factor ZH\t2.4946\t\n");
  EXPECT_EQ(RowReadout(rows[1]), "Tip diameter da1 of the sun gear = 59.924 mm");
  EXPECT_EQ(RowReadout(rows[2]), "Zone factor ZH = 2.4946");
}

// A marked row says its mark as the list's first cell does, before the figure; a check's line
// ends with its verdict already, and an unmarked row says none.
TEST(SheetRows, MarkedRowsReadTheirVerdict) {
  using checks::Verdict;
  const SheetRow satellite = {"Safety against tooth breakage SF of the satellite", "1.033", "",
                              Verdict::kFault, false};
  const SheetRow sun = {"Safety against pitting SH of the sun\u2013satellite mesh", "1.045", "",
                        Verdict::kWarning, false};
  const SheetRow ring = {"Safety against tooth breakage SF of the ring gear", "2.817", "",
                         Verdict::kOk, false};
  const SheetRow weakest = {"Weakest safety", "SF of the satellite", "", Verdict::kFault, false};
  const SheetRow check = {"Undercut sun gear: x1 = 0.000 below x_min = 0.181 \u2014 fault",
                          {},
                          {},
                          Verdict::kFault,
                          false};
  EXPECT_EQ(RowReadout(satellite),
            "fault: Safety against tooth breakage SF of the satellite = 1.033");
  EXPECT_EQ(RowReadout(sun),
            "warning: Safety against pitting SH of the sun\u2013satellite mesh = 1.045");
  EXPECT_EQ(RowReadout(ring), "Safety against tooth breakage SF of the ring gear = 2.817");
  EXPECT_EQ(RowReadout(weakest), "fault: Weakest safety = SF of the satellite");
  EXPECT_EQ(RowReadout(check), check.name);
}

// In a comma region numbers take the comma, so that a spreadsheet there reads them as numbers;
// texts with points of their own (a name, a figure's name as value, "—") stay as they are.
TEST(SheetRows, NumbersTakeTheRegionalSeparator) {
  const std::vector<SheetRow> rows = {
      {"Geometry", {}, {}, {}, true},
      {"Tip diameter da1 of the sun gear", "59.924", "mm", {}, false},
      {"Largest sun torque T1", "7.6E303", "Nm", {}, false},
      {"Teeth z1 of the sun gear", "27", "", {}, false},
      {"Weakest safety", "SF of the sun gear", "", {}, false},
      {"Note", "Rating simplified: ZNT = 1.", "", {}, false},
      {"Root stress", "\u2014", "N/mm\u00b2", {}, false}};
  EXPECT_EQ(CopyText(rows, ','),
            "Geometry\nTip diameter da1 of the sun gear\t59,924\tmm\nLargest sun torque "
            "T1\t7,6E303\tNm\nTeeth z1 of the sun gear\t27\t\nWeakest safety\tSF of the sun "
            "gear\t\nNote\tRating simplified: ZNT = 1.\t\nRoot stress\t\u2014\tN/mm\u00b2\n");
  EXPECT_EQ(RowReadout(rows[1], ','), "Tip diameter da1 of the sun gear = 59,924 mm");
  EXPECT_EQ(ValueText(rows[1]), "59.924");
}

TEST(SunSpeed, RelativeToTheCarrierWithTheVersionsSenses) {
  struct Case {
    int version;
    double n1, nU, expected;
  };
  // Blocked ring (3, 4): sun and carrier turn alike; blocked carrier (5): the sun's speed;
  // blocked sun (1): the carrier's. Differential: 7 and 9 to 11 sun and carrier alike, 8 and
  // 12, 13 against each other (sun −, carrier + in 8; sun +, carrier − in 12), 14 and 15 alike
  // (both −).
  const Case cases[] = {{3, 13000, 3250, 9750}, {4, 1000, 4000, 3000},   {5, 1200, 0, 1200},
                        {1, 0, 700, 700},       {7, 13000, 1625, 11375}, {9, 3000, 1000, 2000},
                        {8, 2000, 500, 2500},   {12, 2000, 500, 2500},   {13, 300, 100, 400},
                        {14, 2000, 500, 1500},  {15, 500, 2000, 1500}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SunSpeedOverCarrier({c.version, 1, c.n1, c.nU, 3}), c.expected) << c.version;
  }
}

}  // namespace
}  // namespace planetary::data_sheet::test

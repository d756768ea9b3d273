// What the main window reads out and copies, after start and after the arrangement changed:
// the fields with member, unit and part in the power flow, the pictures, the value labels
// with their folded symbols, and the "Copy values" text from the texts the fields show.

#include "core/power_flow/main_readout.h"

#include <gtest/gtest.h>

#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

struct FieldCase {
  const char* what;
  int version;
  MainControl field;
  const char* readout;
};

class FieldReadoutOf : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldReadoutOf, NamesQuantityMemberUnitAndFlow) {
  EXPECT_EQ(FieldReadout(GetParam().field, GetParam().version), GetParam().readout);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldReadoutOf,
    testing::Values(
        FieldCase{"SunPowerInputInVersion3", 3, C::Edit1, "Power P1 of the sun gear [kW], input"},
        FieldCase{"RingPowerBlockedInVersion3", 3, C::Edit2,
                  "Power P2 of the ring gear [kW], blocked"},
        FieldCase{"CarrierPowerOutputInVersion3", 3, C::Edit3,
                  "Power PU of the carrier [kW], output"},
        FieldCase{"SunSpeedInVersion3", 3, C::Edit4,
                  "Rotation speed n1 of the sun gear [rev/min], input"},
        FieldCase{"CarrierSpeedInVersion3", 3, C::Edit6,
                  "Rotation speed nU of the carrier [rev/min], output"},
        FieldCase{"RingTorqueInVersion3", 3, C::Edit8, "Torque T2 of the ring gear [Nm], blocked"},
        FieldCase{"CarrierTorqueInVersion3", 3, C::Edit9, "Torque TU of the carrier [Nm], output"},
        FieldCase{"RingInputInVersion1", 1, C::Edit5,
                  "Rotation speed n2 of the ring gear [rev/min], input"},
        FieldCase{"SunBlockedInVersion1", 1, C::Edit7, "Torque T1 of the sun gear [Nm], blocked"},
        FieldCase{"SunOutputInVersion6", 6, C::Edit1, "Power P1 of the sun gear [kW], output"},
        FieldCase{"CarrierBlockedInVersion6", 6, C::Edit3, "Power PU of the carrier [kW], blocked"},
        FieldCase{"RatioInVersion3", 3, C::Edit10,
                  "Ratio u from the sun gear to the carrier, ring gear blocked"},
        FieldCase{"RatioInVersion2", 2, C::Edit10,
                  "Ratio u from the carrier to the ring gear, sun gear blocked"},
        FieldCase{"RatioInVersion5", 5, C::Edit10,
                  "Ratio u from the sun gear to the ring gear, carrier blocked"},
        FieldCase{"RatioInTheDifferential", 12, C::Edit10, "Ratio u"},
        FieldCase{"SunInputOfTheDifferential", 12, C::Edit7,
                  "Torque T1 of the sun gear [Nm], input"},
        FieldCase{"RingOutputOfTheDifferential", 12, C::Edit2,
                  "Power P2 of the ring gear [kW], output"},
        FieldCase{"CarrierInputOfTheDifferential", 12, C::Edit6,
                  "Rotation speed nU of the carrier [rev/min], input"},
        FieldCase{"NoFieldIsNoReadout", 3, C::Label4, ""}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.what; });

struct SenseCase {
  const char* what;
  int version;
  MainControl field;
  const char* readout;
};

class SenseReadoutOf : public testing::TestWithParam<SenseCase> {};

TEST_P(SenseReadoutOf, TellsTheSenseOfRotationAgainstTheSunGear) {
  EXPECT_EQ(SenseReadout(GetParam().field, GetParam().version), GetParam().readout);
}

// Ring blocked, the carrier turns as the sun drives it; carrier blocked, the ring turns as an
// idler would reverse it; sun blocked, ring and carrier turn alike.
INSTANTIATE_TEST_SUITE_P(
    Fields, SenseReadoutOf,
    testing::Values(
        SenseCase{"SunInVersion3", 3, C::Edit4,
                  "The sun gear sets the sense of rotation the others are compared with"},
        SenseCase{"RingBlockedInVersion3", 3, C::Edit5, "The ring gear is blocked"},
        SenseCase{"CarrierWithTheSunInVersion3", 3, C::Edit6,
                  "The carrier turns with the sun gear"},
        SenseCase{"CarrierWithTheSunInVersion4", 4, C::Edit6,
                  "The carrier turns with the sun gear"},
        SenseCase{"RingAgainstTheSunInVersion5", 5, C::Edit5,
                  "The ring gear turns against the sun gear"},
        SenseCase{"CarrierBlockedInVersion6", 6, C::Edit6, "The carrier is blocked"},
        SenseCase{"RingAgainstTheSunInVersion6", 6, C::Edit5,
                  "The ring gear turns against the sun gear"},
        SenseCase{"SunBlockedInVersion1", 1, C::Edit4, "The sun gear is blocked"},
        SenseCase{"RingWithTheCarrierInVersion1", 1, C::Edit5,
                  "The ring gear turns with the carrier"},
        SenseCase{"CarrierWithTheRingInVersion2", 2, C::Edit6,
                  "The carrier turns with the ring gear"},
        SenseCase{"RingAgainstTheSunInVersion7", 7, C::Edit5,
                  "The ring gear turns against the sun gear"},
        SenseCase{"CarrierWithTheSunInVersion7", 7, C::Edit6,
                  "The carrier turns with the sun gear"},
        SenseCase{"CarrierAgainstTheSunInVersion8", 8, C::Edit6,
                  "The carrier turns against the sun gear"},
        SenseCase{"RingWithTheSunInVersion9", 9, C::Edit5, "The ring gear turns with the sun gear"},
        SenseCase{"CarrierAgainstTheSunInVersion13", 13, C::Edit6,
                  "The carrier turns against the sun gear"},
        SenseCase{"CarrierWithTheSunInVersion15", 15, C::Edit6,
                  "The carrier turns with the sun gear"},
        SenseCase{"NoSpeedFieldIsNoReadout", 7, C::Edit1, ""}),
    [](const testing::TestParamInfo<SenseCase>& info) { return info.param.what; });

TEST(PictureReadout, BlockedPicturesNameTheirOwnVersion) {
  EXPECT_EQ(PictureReadout(C::Image3, 1),
            "Version 3: ring gear blocked, input at the sun gear, output at the carrier");
  EXPECT_EQ(PictureReadout(C::Image6, 3),
            "Version 6: carrier blocked, input at the ring gear, output at the sun gear");
}

TEST(PictureReadout, DifferentialPictureNamesTheVersionInForce) {
  EXPECT_EQ(PictureReadout(C::Image7, 9),
            "Version 9: differential, input at the carrier, output at the sun gear and the ring "
            "gear");
  EXPECT_EQ(PictureReadout(C::Image7, 3), "Differential: no member blocked");
  EXPECT_EQ(PictureReadout(C::Label4, 3), "");
}

TEST(LabelReadout, ValueLabelsFoldInTheirSymbols) {
  FakeMainView view;
  view.SetText(C::Label4, "Version 12");
  view.SetText(C::Label48, "( 0,5 ... 1)");
  view.SetText(C::Label49, "n  = 9750");
  view.SetText(C::Label51, "z  = 27");
  view.SetText(C::Label53, "z  = 29");
  view.SetText(C::Label55, "z  = 81");
  EXPECT_EQ(LabelReadout(view, C::Label4), "Version 12");
  EXPECT_EQ(LabelReadout(view, C::Label47), "Admissible range ( 0,5 ... 1)");
  EXPECT_EQ(LabelReadout(view, C::Label49),
            "Satellite speed nS relative to the carrier [rev/min] = 9750");
  EXPECT_EQ(LabelReadout(view, C::Label51), "Sun gear teeth z1 = 27");
  EXPECT_EQ(LabelReadout(view, C::Label53), "Satellite teeth zS = 29");
  EXPECT_EQ(LabelReadout(view, C::Label55), "Ring gear teeth z2 = 81");
  EXPECT_EQ(LabelReadout(view, C::Label45), "");
}

TEST(LabelReadout, LabelWithoutAValueSaysSo) {
  FakeMainView view;
  view.SetText(C::Label51, "z  = ");
  EXPECT_EQ(LabelReadout(view, C::Label51), "Sun gear teeth z1: none");
}

TEST(CopiedValues, ArrangementRatioAndNineMembersAsTheFieldsShowThem) {
  MainWindowFixture w;
  EXPECT_EQ(CopiedValues(w.view, w.state.Version),
            "Version 3: ring gear blocked, input at the sun gear, output at the carrier\n"
            "u = 4.000\n"
            "P1 = 80.00 kW\n"
            "P2 = 0.00 kW\n"
            "PU = 80.00 kW\n"
            "n1 = 13000 rev/min\n"
            "n2 = 0 rev/min\n"
            "nU = 3250 rev/min\n"
            "T1 = 58.76 Nm\n"
            "T2 = 176.29 Nm\n"
            "TU = 235.06 Nm\n");
}

TEST(CopiedValues, TypedTextIsCopiedAsShown) {
  MainWindowFixture w;
  w.Edit(C::Edit4, " 1500 ");
  const std::string text = CopiedValues(w.view, w.state.Version);
  EXPECT_NE(text.find("\nn1 = 1500 rev/min\n"), std::string::npos) << text;
}

// Entering the differential from version 3 keeps the sun gear as the single input (version 7);
// checking the carrier as well makes the pair version 13.
TEST(CopiedValues, DifferentialNamesItsInputs) {
  MainWindowFixture w;
  w.ChooseBlocked(3);
  std::string text = CopiedValues(w.view, w.state.Version);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Version 7: differential, input at the sun gear, output at the ring gear and the "
            "carrier");
  w.Toggle(2);
  text = CopiedValues(w.view, w.state.Version);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Version 13: differential, input at the sun gear and the carrier, output at the ring "
            "gear");
  EXPECT_EQ(FieldReadout(C::Edit3, w.state.Version), "Power PU of the carrier [kW], input");
}

}  // namespace
}  // namespace planetary

// The lines of the check report and the sketch's captions, from literal check results: the
// figure with its unit and decimals, the threshold a failing figure is below, the verdict word,
// "—" for a figure without value, and which line is the first failing one.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <ostream>
#include <string>

#include "core/checks/check_texts.h"
#include "expect_check.h"
#include "textbook_sets.h"

namespace planetary::checks::test {
namespace {

struct LineCase {
  const char* name;
  Check check;
  double x1, xS, mn;  // what the line reads of the set
  CheckResult result;
  const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckLines : public testing::TestWithParam<LineCase> {};

TEST_P(CheckLines, Text) {
  const LineCase& c = GetParam();
  GearSet set;
  set.x1 = c.x1;
  set.xS = c.xS;
  set.mn = c.mn;
  EXPECT_EQ(CheckLine(c.check, set, c.result), c.expected);
}

constexpr Verdict kOk = Verdict::kOk, kWarning = Verdict::kWarning, kFault = Verdict::kFault;

INSTANTIATE_TEST_SUITE_P(
    AllChecks, CheckLines,
    testing::Values(
        LineCase{"ContactRatioOk",
                 Check::kContactRatioSunSatellite,
                 0,
                 0,
                 1,
                 {1.624, kOk},
                 "Contact ratio sun\u2013satellite \u03b5\u03b1 = 1.62 \u2014 ok"},
        LineCase{"ContactRatioWarning",
                 Check::kContactRatioSatelliteRing,
                 0,
                 0,
                 1,
                 {1.1449, kWarning},
                 "Contact ratio satellite\u2013ring \u03b5\u03b1 = 1.14 below 1.2 \u2014 warning"},
        LineCase{"ContactRatioFault",
                 Check::kContactRatioSunSatellite,
                 0,
                 0,
                 1,
                 {0.95, kFault},
                 "Contact ratio sun\u2013satellite \u03b5\u03b1 = 0.95 below 1.0 \u2014 fault"},
        LineCase{"UndercutSunFault",
                 Check::kUndercutSun,
                 -0.1,
                 0,
                 1,
                 {0.15, kFault},
                 "Undercut sun gear: x1 = -0.100 below x_min = 0.150 \u2014 fault"},
        // A shift the search reaches in steps of 0.1 from -0.5 lands at -2.8E-17, not 0.
        LineCase{"UndercutShiftNearZero",
                 Check::kUndercutSun,
                 -2.7755575615628914e-17,
                 0,
                 1,
                 {0.0642, kFault},
                 "Undercut sun gear: x1 = 0.000 below x_min = 0.064 \u2014 fault"},
        LineCase{"UndercutSatelliteOk",
                 Check::kUndercutSatellite,
                 0,
                 0.25,
                 1,
                 {-0.1226, kOk},
                 "Undercut satellite: xS = 0.250, x_min = -0.123 \u2014 ok"},
        LineCase{"TipThicknessOk",
                 Check::kTipThicknessSun,
                 0,
                 0,
                 2,
                 {0.8, kOk},
                 "Tip thickness sun gear: san = 0.800 mm \u2014 ok"},
        LineCase{"TipThicknessWarningScalesWithModule",
                 Check::kTipThicknessSatellite,
                 0,
                 0,
                 2,
                 {0.3, kWarning},
                 "Tip thickness satellite: san = 0.300 mm below 0.500 mm \u2014 warning"},
        LineCase{"TipThicknessPointed",
                 Check::kTipThicknessRing,
                 0,
                 0,
                 1,
                 {-0.017, kFault},
                 "Tip thickness ring gear: san = -0.017 mm, pointed \u2014 fault"},
        LineCase{"TipThicknessExactlyZero",
                 Check::kTipThicknessSun,
                 0,
                 0,
                 1,
                 {0, kFault},
                 "Tip thickness sun gear: san = 0.000 mm, pointed \u2014 fault"},
        LineCase{"RingTipOutsideBase",
                 Check::kRingTipOutsideBase,
                 0,
                 0,
                 1,
                 {5.5934, kOk},
                 "Ring tip outside its base circle: da2 - db2 = 5.593 mm \u2014 ok"},
        LineCase{"RingTipInsideBase",
                 Check::kRingTipOutsideBase,
                 0,
                 0,
                 1,
                 {-0.105, kFault},
                 "Ring tip outside its base circle: da2 - db2 = -0.105 mm, no involute at the "
                 "tip \u2014 fault"},
        LineCase{"InterferenceOk",
                 Check::kRingTipInterference,
                 0,
                 0,
                 1,
                 {1.45251, kOk},
                 "Tip interference satellite\u2013ring: contact starts at roll 1.453 mm \u2014 ok"},
        LineCase{"InterferenceFault",
                 Check::kRingTipInterference,
                 0,
                 0,
                 1,
                 {-0.024, kFault},
                 "Tip interference satellite\u2013ring: contact starts at roll -0.024 mm, inside "
                 "the base circle \u2014 fault"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A figure without value names its cause on real sets: the ten-tooth set's ring has its tip
// circle inside its base circle, and a centre distance of 20 mm fits no working angle of the
// 30/30 sun mesh (a·cos αt = 28.19 mm).
TEST(CheckLines, UndefinedFiguresNameTheirCause) {
  const GearSet ten = kTenTooth.set;
  GearSet shortCentres = kStandard.set;
  shortCentres.aw = 20;
  const std::string insideRing =
      "the tip circle of the ring gear lies inside its base circle \u2014 fault";
  const CheckTexts tenLines = DescribeChecks(ten, CheckGearSet(ten));
  EXPECT_EQ(tenLines.lines[1],
            "Contact ratio satellite\u2013ring \u03b5\u03b1 undefined: " + insideRing);
  EXPECT_EQ(tenLines.lines[6], "Tip thickness ring gear: san undefined: " + insideRing);
  EXPECT_EQ(tenLines.firstFailing, tenLines.lines[1]);
  EXPECT_EQ(
      VerdictReadout(VerdictOf(ten, CheckGearSet(ten))),
      "fault: Contact ratio satellite\u2013ring \u03b5\u03b1 undefined: the tip circle of the "
      "ring gear lies inside its base circle");
  const CheckTexts shortLines = DescribeChecks(shortCentres, CheckGearSet(shortCentres));
  EXPECT_EQ(shortLines.lines[0],
            "Contact ratio sun\u2013satellite \u03b5\u03b1 undefined: the centre distance fits no "
            "working pressure angle of the mesh \u2014 fault");
  for (const std::string& line : tenLines.lines) {
    EXPECT_EQ(line.find("= \u2014"), std::string::npos) << line;
  }
}

GearSetChecks AllOk() {
  GearSetChecks checks;
  for (CheckResult& r : checks.results) r = {1.5, Verdict::kOk};
  return checks;
}

GearSetChecks With(GearSetChecks checks, Check check, CheckResult result) {
  checks.results[static_cast<std::size_t>(check)] = result;
  return checks;
}

TEST(DescribeChecks, OneLinePerCheckInTheListedOrder) {
  GearSet set;
  set.x1 = 0.5;
  const GearSetChecks checks = With(AllOk(), Check::kUndercutSun, {0.2, kOk});
  const CheckTexts texts = DescribeChecks(set, checks);
  ASSERT_EQ(texts.lines.size(), kCheckCount);
  EXPECT_EQ(texts.lines[0], "Contact ratio sun\u2013satellite \u03b5\u03b1 = 1.50 \u2014 ok");
  EXPECT_EQ(texts.lines[2], "Undercut sun gear: x1 = 0.500, x_min = 0.200 \u2014 ok");
  EXPECT_EQ(texts.lines[8],
            "Tip interference satellite\u2013ring: contact starts at roll 1.500 mm \u2014 ok");
  EXPECT_EQ(texts.firstFailing, "");
}

TEST(DescribeChecks, FirstFailingIsTheFirstFaultBeforeAnyWarning) {
  GearSet set;
  set.xS = -0.3;
  GearSetChecks checks = With(AllOk(), Check::kContactRatioSunSatellite, {1.1, kWarning});
  checks = With(checks, Check::kUndercutSatellite, {0.1, kFault});
  checks = With(checks, Check::kRingTipInterference, {-0.5, kFault});
  EXPECT_EQ(DescribeChecks(set, checks).firstFailing,
            "Undercut satellite: xS = -0.300 below x_min = 0.100 \u2014 fault");
}

TEST(DescribeChecks, FirstFailingIsAWarningWhenNoCheckFaults) {
  const GearSetChecks checks = With(AllOk(), Check::kTipThicknessRing, {0.2, kWarning});
  EXPECT_EQ(DescribeChecks(GearSet{}, checks).firstFailing,
            "Tip thickness ring gear: san = 0.200 mm below 0.250 mm \u2014 warning");
}

// The verdict of a set as a word with its first failing check, and as a reader hears it.
TEST(VerdictOf, WordAndFirstFailingCheck) {
  GearSet set;
  set.xS = -0.3;
  GearSetChecks checks = With(AllOk(), Check::kContactRatioSunSatellite, {1.1, kWarning});
  checks = With(checks, Check::kUndercutSatellite, {0.1, kFault});
  const SetVerdict fault = VerdictOf(set, checks);
  EXPECT_EQ(fault.verdict, "fault");
  EXPECT_EQ(fault.firstFailing, "Undercut satellite: xS = -0.300 below x_min = 0.100");
  EXPECT_EQ(VerdictReadout(fault), "fault: Undercut satellite: xS = -0.300 below x_min = 0.100");

  const SetVerdict warning =
      VerdictOf(set, With(AllOk(), Check::kContactRatioSunSatellite, {1.1, kWarning}));
  EXPECT_EQ(VerdictReadout(warning),
            "warning: Contact ratio sun\u2013satellite \u03b5\u03b1 = 1.10 below 1.2");

  const SetVerdict sound = VerdictOf(set, AllOk());
  EXPECT_EQ(sound.verdict, "ok");
  EXPECT_EQ(sound.firstFailing, "");
  EXPECT_EQ(VerdictReadout(sound), "ok: every check passes");
}

// The figures keep their "." under a decimal-comma locale of the C and C++ libraries.
TEST(DescribeChecks, FiguresDoNotFollowTheLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string restore = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) {
    // The comma-locale run compiles the locale and sets LOCPATH: there it must be usable.
    if (std::getenv("LOCPATH") != nullptr) FAIL() << "cs_CZ.UTF-8 is not usable from LOCPATH";
    GTEST_SKIP() << "no cs_CZ.UTF-8 locale outside the comma-locale run";
  }
  const std::locale before = std::locale::global(std::locale("cs_CZ.UTF-8"));
  const std::string line = CheckLine(Check::kTipThicknessSun, GearSet{}, {0.8125, kOk});
  std::locale::global(before);
  std::setlocale(LC_ALL, restore.c_str());
  EXPECT_EQ(line, "Tip thickness sun gear: san = 0.813 mm \u2014 ok");
}

struct CaptionCase {
  const char* name;
  GearSetChecks checks;
  const char* undercut;
  const char* pointed;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << c.name;
}

class Captions : public testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, NameTheGears) {
  const SketchCaptions said = CaptionsOf(GetParam().checks);
  EXPECT_EQ(said.undercut, GetParam().undercut);
  EXPECT_EQ(said.pointed, GetParam().pointed);
}

INSTANTIATE_TEST_SUITE_P(
    Sketch, Captions,
    testing::Values(
        CaptionCase{"NoneWhenAllPass", AllOk(), "", ""},
        CaptionCase{"UndercutSun", With(AllOk(), Check::kUndercutSun, {0.1, kFault}),
                    "Undercut: sun gear", ""},
        CaptionCase{"UndercutBoth",
                    With(With(AllOk(), Check::kUndercutSun, {0.1, kFault}),
                         Check::kUndercutSatellite, {0.2, kFault}),
                    "Undercut: sun gear, satellite", ""},
        CaptionCase{"PointedSatelliteAndRing",
                    With(With(AllOk(), Check::kTipThicknessSatellite, {-0.01, kFault}),
                         Check::kTipThicknessRing, {-0.2, kFault}),
                    "", "Pointed teeth: satellite, ring gear"},
        CaptionCase{"PointedAtZeroThickness", With(AllOk(), Check::kTipThicknessSun, {0, kFault}),
                    "", "Pointed teeth: sun gear"},
        CaptionCase{"ThinTipIsNoPointedTooth",
                    With(AllOk(), Check::kTipThicknessSun, {0.1, kWarning}), "", ""},
        // No involute at the ring's tip: its thickness has no value, and no tooth is pointed.
        CaptionCase{"RingTipInsideItsBaseCircle",
                    With(With(AllOk(), Check::kTipThicknessRing, {kNaN, kFault}),
                         Check::kRingTipOutsideBase, {-0.1, kFault}),
                    "", ""},
        CaptionCase{"UndercutAndPointed",
                    With(With(AllOk(), Check::kUndercutSatellite, {0.1, kFault}),
                         Check::kTipThicknessSun, {-0.05, kFault}),
                    "Undercut: satellite", "Pointed teeth: sun gear"}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planetary::checks::test

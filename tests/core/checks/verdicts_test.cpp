// The thresholds of each check, at and around their limits.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/checks/gear_checks.h"
#include "expect_check.h"

namespace planetary::checks::test {
namespace {

struct ThresholdCase {
  const char* name;
  std::function<Verdict()> judge;
  Verdict expected;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
  *os << c.name;
}

class Thresholds : public testing::TestWithParam<ThresholdCase> {};

TEST_P(Thresholds, Verdict) {
  EXPECT_EQ(GetParam().judge(), GetParam().expected);
}

std::string Name(const testing::TestParamInfo<ThresholdCase>& info) {
  return info.param.name;
}

ThresholdCase ContactRatio(const char* name, double e, Verdict v) {
  return {name, [e] { return JudgeContactRatio(e); }, v};
}
ThresholdCase Undercut(const char* name, double x, double xMin, Verdict v) {
  return {name, [x, xMin] { return JudgeUndercut(x, xMin); }, v};
}
ThresholdCase Thickness(const char* name, double s, double mn, Verdict v) {
  return {name, [s, mn] { return JudgeTipThickness(s, mn); }, v};
}
ThresholdCase RingTip(const char* name, double margin, Verdict v) {
  return {name, [margin] { return JudgeRingTipOutsideBase(margin); }, v};
}
ThresholdCase Interference(const char* name, double contact, Verdict v) {
  return {name, [contact] { return JudgeRingTipInterference(contact); }, v};
}

INSTANTIATE_TEST_SUITE_P(ContactRatio, Thresholds,
                         testing::Values(ContactRatio("AtWarningLimit", 1.2, Verdict::kOk),
                                         ContactRatio("JustBelowWarning", 1.1999999,
                                                      Verdict::kWarning),
                                         ContactRatio("AtFaultLimit", 1.0, Verdict::kWarning),
                                         ContactRatio("JustBelowFault", 0.9999999, Verdict::kFault),
                                         ContactRatio("NoContact", kNaN, Verdict::kFault)),
                         Name);

INSTANTIATE_TEST_SUITE_P(Undercut, Thresholds,
                         testing::Values(Undercut("AtLimit", 0.29, 0.29, Verdict::kOk),
                                         Undercut("Above", 0.3, 0.2981, Verdict::kOk),
                                         Undercut("Below", 0.29, 0.2981, Verdict::kFault),
                                         Undercut("NegativeLimit", -0.5, -0.7547, Verdict::kOk)),
                         Name);

INSTANTIATE_TEST_SUITE_P(TipThickness, Thresholds,
                         testing::Values(Thickness("QuarterModule", 0.5, 2, Verdict::kOk),
                                         Thickness("JustBelowQuarterModule", 0.4999999, 2,
                                                   Verdict::kWarning),
                                         Thickness("JustThick", 1e-9, 1, Verdict::kWarning),
                                         Thickness("Pointed", 0, 1, Verdict::kFault),
                                         Thickness("FlanksCrossed", -0.01, 1, Verdict::kFault),
                                         Thickness("NoInvoluteAtTip", kNaN, 1, Verdict::kFault)),
                         Name);

INSTANTIATE_TEST_SUITE_P(RingTip, Thresholds,
                         testing::Values(RingTip("Outside", 1e-9, Verdict::kOk),
                                         RingTip("OnBase", 0, Verdict::kFault),
                                         RingTip("Inside", -0.19, Verdict::kFault),
                                         RingTip("NaN", kNaN, Verdict::kFault)),
                         Name);

INSTANTIATE_TEST_SUITE_P(Interference, Thresholds,
                         testing::Values(Interference("OutsideBaseCircle", 1.9, Verdict::kOk),
                                         Interference("AtBaseCircle", 0, Verdict::kOk),
                                         Interference("InsideBaseCircle", -1e-9, Verdict::kFault),
                                         Interference("NoContactStart", kNaN, Verdict::kFault)),
                         Name);

}  // namespace
}  // namespace planetary::checks::test

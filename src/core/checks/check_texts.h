#pragma once
// The engineering checks of a set as the user reads them: one line per check with its figure,
// unit and verdict, and the short captions of the sketch. Numbers in the program's own fixed
// point ("." as decimal point), whatever the user's regional settings.

#include <string>
#include <vector>

#include "core/checks/gear_checks.h"

namespace planetary::checks {

// What a figure that has no real value shows.
inline constexpr const char* kUndefinedFigure = "\u2014";

struct CheckTexts {
  std::vector<std::string> lines;  // one per check, in the listed order
  std::string firstFailing;        // the line of MostSevere; empty when every check passes
};

// E.g. "Contact ratio sun–satellite εα = 1.62 — ok",
// "Undercut sun gear: x1 = -0.100 below x_min = 0.152 — fault".
std::string CheckLine(Check check, const GearSet& set, const CheckResult& result);
CheckTexts DescribeChecks(const GearSet& set, const GearSetChecks& checks);

// "ok", "warning" or "fault".
const char* VerdictWord(Verdict verdict);

// A set's verdict as a word, "ok", "warning" or "fault", and its first failing check without
// the verdict ("Undercut sun gear: x1 = 0.000 below x_min = 0.181"; empty when all pass).
struct SetVerdict {
  std::string verdict;
  std::string firstFailing;
};
SetVerdict VerdictOf(const GearSet& set, const GearSetChecks& checks);
// What a reader hears of it: "fault: Undercut sun gear: x1 = 0.000 below x_min = 0.181",
// "ok: every check passes".
std::string VerdictReadout(const SetVerdict& verdict);

// The gears whose teeth are undercut ("Undercut: sun gear") and those whose teeth are pointed,
// their tip thickness at or below zero ("Pointed teeth: satellite, ring gear"); one caption per
// kind, in this order, none for a kind no gear shows.
struct SketchCaptions {
  std::string undercut;
  std::string pointed;
};
SketchCaptions CaptionsOf(const GearSetChecks& checks);

}  // namespace planetary::checks

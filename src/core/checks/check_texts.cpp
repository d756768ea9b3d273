// Lines of the check report and captions of the sketch. Every figure goes through FixedText,
// so a list of a comma locale reads the same as any other.

#include "core/checks/check_texts.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/gear/number_text.h"

namespace planetary::checks {
namespace {

std::string Figure(double value, int decimals) {
  return std::isfinite(value) ? FixedText(value, 0, decimals) : std::string(kUndefinedFigure);
}

// A length in mm; an undefined one has no unit.
std::string Millimetres(double value) {
  return std::isfinite(value) ? Figure(value, 3) + " mm" : std::string(kUndefinedFigure);
}

struct NamedCircles {
  const GearCircles* circles;
  const char* name;
};

// Why a figure has no value: the centre distance fits no working pressure angle of the mesh, or
// a tip circle of the gears it reads lies inside its base circle (no involute reaches the tip);
// empty when neither explains it.
std::string UndefinedCause(std::initializer_list<NamedCircles> gears, double alphaTW) {
  // The centre distance first: the tip circles follow from it.
  if (std::isnan(alphaTW)) return "the centre distance fits no working pressure angle of the mesh";
  std::vector<const char*> inside;
  for (const NamedCircles& g : gears) {
    if (!(g.circles->da > g.circles->db)) inside.push_back(g.name);
  }
  if (inside.size() == 1) {
    return std::string("the tip circle of the ") + inside[0] + " lies inside its base circle";
  }
  if (inside.size() == 2) {
    return std::string("the tip circles of the ") + inside[0] + " and the " + inside[1] +
           " lie inside their base circles";
  }
  return {};
}

// The figure `symbol = value`, or where it has none and a cause explains it, `symbol undefined:
// cause`.
std::string Undefined(const std::string& symbol, const std::string& cause) {
  return cause.empty() ? symbol + " = " + std::string(kUndefinedFigure)
                       : symbol + " undefined: " + cause;
}

std::string ContactRatioFigure(const CheckResult& r, const std::string& cause) {
  if (!std::isfinite(r.value)) return Undefined("\u03b5\u03b1", cause);
  std::string text = "\u03b5\u03b1 = " + Figure(r.value, 2);
  if (r.verdict == Verdict::kFault && std::isfinite(r.value)) {
    text += " below " + FixedText(kContactRatioFault, 0, 1);
  } else if (r.verdict == Verdict::kWarning) {
    text += " below " + FixedText(kContactRatioWarning, 0, 1);
  }
  return text;
}

// r.value is the least shift without undercut.
std::string UndercutFigure(const char* symbol, double x, const CheckResult& r) {
  const std::string limit = "x_min = " + Figure(r.value, 3);
  const std::string shift = std::string(symbol) + " = " + Figure(x, 3);
  return r.verdict == Verdict::kOk ? shift + ", " + limit : shift + " below " + limit;
}

std::string TipThicknessFigure(const CheckResult& r, double mn, const std::string& cause) {
  if (!std::isfinite(r.value)) return Undefined("san", cause);
  std::string text = "san = " + Millimetres(r.value);
  if (r.verdict == Verdict::kWarning) {
    text += " below " + Millimetres(kTipThicknessWarning * mn);
  } else if (r.value <= 0) {
    text += ", pointed";
  }
  return text;
}

std::string RingTipFigure(const CheckResult& r) {
  std::string text = "da2 - db2 = " + Millimetres(r.value);
  if (r.verdict != Verdict::kOk && std::isfinite(r.value)) text += ", no involute at the tip";
  return text;
}

std::string InterferenceFigure(const CheckResult& r, const std::string& cause) {
  if (!std::isfinite(r.value) && !cause.empty()) return "contact start undefined: " + cause;
  // The roll length on the satellite from its base circle's tangency point.
  std::string text = "contact starts at roll " + Millimetres(r.value);
  if (r.verdict != Verdict::kOk && std::isfinite(r.value)) text += ", inside the base circle";
  return text;
}

std::string Title(Check check) {
  switch (check) {
    case Check::kContactRatioSunSatellite:
      return "Contact ratio sun\u2013satellite ";
    case Check::kContactRatioSatelliteRing:
      return "Contact ratio satellite\u2013ring ";
    case Check::kUndercutSun:
      return "Undercut sun gear: ";
    case Check::kUndercutSatellite:
      return "Undercut satellite: ";
    case Check::kTipThicknessSun:
      return "Tip thickness sun gear: ";
    case Check::kTipThicknessSatellite:
      return "Tip thickness satellite: ";
    case Check::kTipThicknessRing:
      return "Tip thickness ring gear: ";
    case Check::kRingTipOutsideBase:
      return "Ring tip outside its base circle: ";
    case Check::kRingTipInterference:
      return "Tip interference satellite\u2013ring: ";
  }
  return {};
}

// Why the figure of `check` has no value for `set`; empty when no cause explains it.
std::string CauseOf(Check check, const GearSet& set) {
  const SetGeometry g = DeriveGeometry(set);
  const NamedCircles sun{&g.sun, "sun gear"}, satellite{&g.satellite, "satellite"},
      ring{&g.ring, "ring gear"};
  switch (check) {
    case Check::kContactRatioSunSatellite:
      return UndefinedCause({sun, satellite}, g.alphaTW1);
    case Check::kContactRatioSatelliteRing:
      return UndefinedCause({satellite, ring}, g.alphaTW2);
    case Check::kTipThicknessSun:
      return UndefinedCause({sun}, 0);
    case Check::kTipThicknessSatellite:
      return UndefinedCause({satellite}, 0);
    case Check::kTipThicknessRing:
      return UndefinedCause({ring}, 0);
    case Check::kRingTipInterference:
      return UndefinedCause({ring}, g.alphaTW2);
    default:
      return {};
  }
}

std::string FigureOf(Check check, const GearSet& set, const CheckResult& r) {
  const std::string cause = std::isfinite(r.value) ? std::string() : CauseOf(check, set);
  switch (check) {
    case Check::kContactRatioSunSatellite:
    case Check::kContactRatioSatelliteRing:
      return ContactRatioFigure(r, cause);
    case Check::kUndercutSun:
      return UndercutFigure("x1", set.x1, r);
    case Check::kUndercutSatellite:
      return UndercutFigure("xS", set.xS, r);
    case Check::kTipThicknessSun:
    case Check::kTipThicknessSatellite:
    case Check::kTipThicknessRing:
      return TipThicknessFigure(r, set.mn, cause);
    case Check::kRingTipOutsideBase:
      return RingTipFigure(r);
    case Check::kRingTipInterference:
      return InterferenceFigure(r, cause);
  }
  return {};
}

// A list of gear names joined by ", " after `kind`; empty when no gear is named.
struct NameList {
  std::string text;
  void Add(const char* kind, const char* gear) {
    text += text.empty() ? std::string(kind) + ": " : std::string(", ");
    text += gear;
  }
};

}  // namespace

const char* VerdictWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::kOk:
      return "ok";
    case Verdict::kWarning:
      return "warning";
    case Verdict::kFault:
      return "fault";
  }
  return "";
}

std::string CheckLine(Check check, const GearSet& set, const CheckResult& result) {
  return Title(check) + FigureOf(check, set, result) + " \u2014 " + VerdictWord(result.verdict);
}

CheckTexts DescribeChecks(const GearSet& set, const GearSetChecks& checks) {
  CheckTexts texts;
  texts.lines.reserve(kCheckCount);
  for (std::size_t i = 0; i < kCheckCount; ++i) {
    texts.lines.push_back(CheckLine(static_cast<Check>(i), set, checks.results[i]));
  }
  if (const std::optional<Check> worst = MostSevere(checks)) {
    texts.firstFailing = texts.lines[static_cast<std::size_t>(*worst)];
  }
  return texts;
}

SetVerdict VerdictOf(const GearSet& set, const GearSetChecks& checks) {
  const std::optional<Check> worst = MostSevere(checks);
  if (!worst) return {VerdictWord(Verdict::kOk), {}};
  const CheckResult& result = checks[*worst];
  return {VerdictWord(result.verdict), Title(*worst) + FigureOf(*worst, set, result)};
}

std::string VerdictReadout(const SetVerdict& verdict) {
  return verdict.verdict + ": " +
         (verdict.firstFailing.empty() ? std::string("every check passes") : verdict.firstFailing);
}

SketchCaptions CaptionsOf(const GearSetChecks& checks) {
  NameList undercut, pointed;
  if (checks[Check::kUndercutSun].verdict == Verdict::kFault) undercut.Add("Undercut", "sun gear");
  if (checks[Check::kUndercutSatellite].verdict == Verdict::kFault) {
    undercut.Add("Undercut", "satellite");
  }
  // A tip circle inside the base circle leaves the thickness undefined: no pointed tooth, the
  // ring's own check tells of it.
  const std::pair<Check, const char*> tips[] = {{Check::kTipThicknessSun, "sun gear"},
                                                {Check::kTipThicknessSatellite, "satellite"},
                                                {Check::kTipThicknessRing, "ring gear"}};
  for (const auto& [check, gear] : tips) {
    if (checks[check].value <= 0) pointed.Add("Pointed teeth", gear);
  }
  return {undercut.text, pointed.text};
}

}  // namespace planetary::checks

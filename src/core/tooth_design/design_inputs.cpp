// The design window's start values, its eighteen field entries and the normalisation of the
// ranges before a search.

#include <cmath>
#include <iterator>
#include <optional>
#include <type_traits>

#include "core/gear/number_text.h"
#include "core/tooth_design/design_messages.h"
#include "core/tooth_design/memory_budget.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

namespace msg = design_messages;
using C = DesignControl;

namespace {

// The limits of the maxima, which their minima must not exceed either.
constexpr int kMostSunTeeth = 200;
constexpr int kMostSatelliteTeeth = 200;
constexpr double kMostSunShift = 3;
constexpr double kMostSatelliteShift = 3;
constexpr double kMostRingShift = 5;
// The tolerance [%] that a tolerance of 0 stands for.
constexpr double kLeastTolerance = 1e-5;

}  // namespace

std::string InputText(const DesignInputs& inputs, DesignControl field) {
  // The tolerance field takes 0 for the least window (EnterTolerance) and keeps showing it.
  if (field == C::Edit7 && inputs.Tolerance == kLeastTolerance) return "0";
  const InputField& f = kInputFields[static_cast<std::size_t>(field)];
  return f.whole != nullptr ? IntegerText(inputs.*f.whole) : ShortestText(inputs.*f.real);
}

void ToothDesign::FormCreate() {
  ShareOneAllocationArena();
  struct Start {
    DesignControl field;
    const char* text;
  };
  static constexpr Start kTexts[] = {
      {C::Edit1, " 3"},      {C::Edit2, "27"},      {C::Edit3, "30"},     {C::Edit4, "27"},
      {C::Edit5, "30"},      {C::Edit6, "120"},     {C::Edit7, "0.0"},    {C::Edit8, "1.000"},
      {C::Edit9, "20.0000"}, {C::Edit10, "0.0000"}, {C::Edit11, "1.000"}, {C::Edit12, "0.0"},
      {C::Edit13, "0.000"},  {C::Edit14, "0.000"},  {C::Edit15, "0.000"}, {C::Edit16, "0.000"},
      {C::Edit17, "-5.000"}, {C::Edit18, "0.000"}};
  Inputs.K = 3;
  Inputs.Z1Min = 27;
  Inputs.Z1Max = 30;
  Inputs.ZSMin = 27;
  Inputs.ZSMax = 30;
  Inputs.Z2Max = 120;
  Inputs.Tolerance = kLeastTolerance;
  Inputs.Mn = 1.0;
  Inputs.AlphaNDeg = 20.0;
  Inputs.AlphaN = kPi * Inputs.AlphaNDeg / 180;
  Inputs.BetaDeg = 0.0;
  Inputs.Beta = 0.0;
  Inputs.HaS = 1.0;
  Inputs.XStep = 0.0;
  Inputs.X1Min = 0.0;
  Inputs.X1Max = 0.0;
  Inputs.XSMin = 0.0;
  Inputs.XSMax = 0.0;
  Inputs.X2Min = -5.0;
  Inputs.X2Max = 0.0;
  static_assert(std::size(kTexts) == kDesignFields, "a start text for each of Edit1 … Edit18");
  static_assert(std::size(kInputFields) == kDesignFields, "an input for each of Edit1 … Edit18");
  for (const Start& t : kTexts) view_.SetText(t.field, t.text);

  s_.StartDesignWindow();
  Geometry.Rejected = 0;
  Geometry.Gap = 10.0;
}

template <typename T>
std::optional<T> ToothDesign::Convert(DesignControl field) {
  const std::string text = view_.Text(field);
  T value{};
  if constexpr (std::is_same_v<T, int>) {
    const Converted<std::int32_t> c = ConvertInteger(text);
    value = c.value;
    s_.ValCode = c.code;
  } else {
    const Converted<double> c = ConvertReal(text);
    value = c.value;
    s_.ValCode = c.code;
  }
  if (s_.ValCode == 0) return value;
  Reject(field, kInvalidFormatMessage);
  return std::nullopt;
}

template <typename T, typename Admits>
std::optional<T> ToothDesign::Admitted(DesignControl field, Admits admits,
                                       std::string_view message) {
  const std::optional<T> value = Convert<T>(field);
  if (!value) return std::nullopt;
  if (admits(*value)) return value;
  Reject(field, message);
  return std::nullopt;
}

template <typename T, typename Admits>
void ToothDesign::Enter(DesignControl field, T& variable, Admits admits, std::string_view message) {
  if (const std::optional<T> value = Admitted<T>(field, admits, message)) variable = *value;
}

template <typename T, typename Admits>
void ToothDesign::EnterMinimum(DesignControl field, T& variable, Admits admits,
                               std::string_view message, T maximumLimit,
                               std::string_view aboveLimit) {
  const std::optional<T> value = Admitted<T>(field, admits, message);
  if (!value) return;
  // Start would raise the maximum to it, beyond the maximum's own limit.
  if (*value > maximumLimit) {
    Reject(field, aboveLimit);
    return;
  }
  variable = *value;
}

void ToothDesign::Reject(DesignControl field, std::string_view message) {
  view_.ShowMessage(kErrorTitle, message);
  view_.Focus(field);
}

void ToothDesign::EnterK() {
  Enter(
      C::Edit1, Inputs.K, [](int k) { return k > 1; }, msg::kK);
}

void ToothDesign::EnterZ1Min() {
  EnterMinimum(
      C::Edit2, Inputs.Z1Min, [](int z) { return z > 4; }, msg::kZ1Min, kMostSunTeeth,
      msg::kZ1MinAboveLimit);
}

void ToothDesign::EnterZ1Max() {
  Enter(
      C::Edit3, Inputs.Z1Max, [](int z) { return z <= kMostSunTeeth; }, msg::kZ1Max);
}

void ToothDesign::EnterZSMin() {
  EnterMinimum(
      C::Edit4, Inputs.ZSMin, [](int z) { return z > 4; }, msg::kZSMin, kMostSatelliteTeeth,
      msg::kZSMinAboveLimit);
}

void ToothDesign::EnterZSMax() {
  Enter(
      C::Edit5, Inputs.ZSMax, [](int z) { return z <= kMostSatelliteTeeth; }, msg::kZSMax);
}

void ToothDesign::EnterZ2Max() {
  Enter(
      C::Edit6, Inputs.Z2Max, [](int z) { return z <= 2000; }, msg::kZ2Max);
}

void ToothDesign::EnterTolerance() {
  const std::optional<double> tolerance = Admitted<double>(
      C::Edit7, [](double t) { return t >= 0 && t <= 20; }, msg::kTolerance);
  if (!tolerance) return;
  // A zero tolerance would make the ratio window a single real number that no tooth ratio
  // hits exactly; the field keeps the typed text. The window itself is the next search's.
  Inputs.Tolerance = *tolerance == 0 ? kLeastTolerance : *tolerance;
}

void ToothDesign::EnterMn() {
  Enter(
      C::Edit8, Inputs.Mn, [](double m) { return m > 0; }, msg::kMn);
}

void ToothDesign::EnterAlphaN() {
  const std::optional<double> degrees = Admitted<double>(
      C::Edit9, [](double a) { return a > 0 && a <= 40; }, msg::kAlphaN);
  if (!degrees) return;
  Inputs.AlphaNDeg = *degrees;
  Inputs.AlphaN = kPi * Inputs.AlphaNDeg / 180;
}

void ToothDesign::EnterBeta() {
  const std::optional<double> degrees = Admitted<double>(
      C::Edit10, [](double b) { return b >= 0 && b <= 50; }, msg::kBeta);
  if (!degrees) return;
  Inputs.BetaDeg = *degrees;
  Inputs.Beta = kPi * Inputs.BetaDeg / 180;
}

void ToothDesign::EnterHaS() {
  Enter(
      C::Edit11, Inputs.HaS, [](double h) { return h > 0 && h <= 3; }, msg::kHaS);
}

void ToothDesign::EnterXStep() {
  Enter(
      C::Edit12, Inputs.XStep, [](double step) { return step >= 0; }, msg::kXStep);
}

void ToothDesign::EnterX1Min() {
  EnterMinimum(
      C::Edit13, Inputs.X1Min, [](double x) { return x >= -1.5; }, msg::kX1Min, kMostSunShift,
      msg::kX1MinAboveLimit);
}

void ToothDesign::EnterX1Max() {
  Enter(
      C::Edit14, Inputs.X1Max, [](double x) { return x <= kMostSunShift; }, msg::kX1Max);
}

void ToothDesign::EnterXSMin() {
  EnterMinimum(
      C::Edit15, Inputs.XSMin, [](double x) { return x >= -1.5; }, msg::kXSMin, kMostSatelliteShift,
      msg::kXSMinAboveLimit);
}

void ToothDesign::EnterXSMax() {
  Enter(
      C::Edit16, Inputs.XSMax, [](double x) { return x <= kMostSatelliteShift; }, msg::kXSMax);
}

void ToothDesign::EnterX2Min() {
  EnterMinimum(
      C::Edit17, Inputs.X2Min, [](double x) { return x >= -10; }, msg::kX2Min, kMostRingShift,
      msg::kX2MinAboveLimit);
}

void ToothDesign::EnterX2Max() {
  Enter(
      C::Edit18, Inputs.X2Max, [](double x) { return x <= kMostRingShift; }, msg::kX2Max);
}

void ToothDesign::EditExit(DesignControl field) {
  using Entry = void (ToothDesign::*)();
  static constexpr Entry kEntries[] = {
      &ToothDesign::EnterK,         &ToothDesign::EnterZ1Min, &ToothDesign::EnterZ1Max,
      &ToothDesign::EnterZSMin,     &ToothDesign::EnterZSMax, &ToothDesign::EnterZ2Max,
      &ToothDesign::EnterTolerance, &ToothDesign::EnterMn,    &ToothDesign::EnterAlphaN,
      &ToothDesign::EnterBeta,      &ToothDesign::EnterHaS,   &ToothDesign::EnterXStep,
      &ToothDesign::EnterX1Min,     &ToothDesign::EnterX1Max, &ToothDesign::EnterXSMin,
      &ToothDesign::EnterXSMax,     &ToothDesign::EnterX2Min, &ToothDesign::EnterX2Max};
  static_assert(std::size(kEntries) == kDesignFields, "one entry for each of Edit1 … Edit18");
  const auto index = static_cast<std::size_t>(field);
  if (index < kDesignFields) (this->*kEntries[index])();
}

void ToothDesign::FormKeyPress(DesignControl focused, char key) {
  if (key == kEnterKey) EditExit(focused);
}

void ToothDesign::NormalizeRanges() {
  if (Inputs.Z1Max != Raised(Inputs.Z1Max, Inputs.Z1Min)) {
    Inputs.Z1Max = Inputs.Z1Min;
    view_.SetText(C::Edit3, IntegerText(Inputs.Z1Max));
  }
  if (Inputs.ZSMax != Raised(Inputs.ZSMax, Inputs.ZSMin)) {
    Inputs.ZSMax = Inputs.ZSMin;
    view_.SetText(C::Edit5, IntegerText(Inputs.ZSMax));
  }
  if (Inputs.X1Max != Raised(Inputs.X1Max, Inputs.X1Min)) {
    Inputs.X1Max = Inputs.X1Min;
    view_.SetText(C::Edit14, FixedText(Inputs.X1Max, 0, 4));
  }
  if (Inputs.XSMax != Raised(Inputs.XSMax, Inputs.XSMin)) {
    Inputs.XSMax = Inputs.XSMin;
    view_.SetText(C::Edit16, FixedText(Inputs.XSMax, 0, 4));
  }
  if (Inputs.X2Max != Raised(Inputs.X2Max, Inputs.X2Min)) {
    Inputs.X2Max = Inputs.X2Min;
    view_.SetText(C::Edit18, FixedText(Inputs.X2Max, 0, 4));
  }
}

}  // namespace planetary

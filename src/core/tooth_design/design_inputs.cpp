// The design window's start values, its eighteen field entries and the normalisation of the
// ranges before a search.

#include <cmath>
#include <optional>
#include <type_traits>

#include "core/gear/number_text.h"
#include "core/tooth_design/design_messages.h"
#include "core/tooth_design/memory_budget.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

namespace msg = design_messages;
using C = DesignControl;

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
  K = 3;
  Z1Min = 27;
  Z1Max = 30;
  ZSMin = 27;
  ZSMax = 30;
  Z2Max = 120;
  Tolerance = 1e-5;
  Mn = 1.0;
  AlphaNDeg = 20.0;
  AlphaN = kPi * AlphaNDeg / 180;
  BetaDeg = 0.0;
  Beta = 0.0;
  HaS = 1.0;
  XStep = 0.0;
  X1Min = 0.0;
  X1Max = 0.0;
  XSMin = 0.0;
  XSMax = 0.0;
  X2Min = -5.0;
  X2Max = 0.0;
  for (const Start& t : kTexts) view_.SetText(t.field, t.text);

  s_.StartDesignWindow();
  Rejected = 0;
  Gap = 10.0;
  DW1 = 40;
  DW2 = 120;
  DWS = 40;
  DA1 = 45;
  DA2 = 115;
  DAS = 45;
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

void ToothDesign::Reject(DesignControl field, std::string_view message) {
  view_.ShowMessage(kErrorTitle, message);
  view_.Focus(field);
}

void ToothDesign::EnterK() {
  Enter(
      C::Edit1, K, [](int k) { return k > 1; }, msg::kK);
}

void ToothDesign::EnterZ1Min() {
  Enter(
      C::Edit2, Z1Min, [](int z) { return z > 4; }, msg::kZ1Min);
}

void ToothDesign::EnterZ1Max() {
  Enter(
      C::Edit3, Z1Max, [](int z) { return z <= 200; }, msg::kZ1Max);
}

void ToothDesign::EnterZSMin() {
  Enter(
      C::Edit4, ZSMin, [](int z) { return z > 4; }, msg::kZSMin);
}

void ToothDesign::EnterZSMax() {
  Enter(
      C::Edit5, ZSMax, [](int z) { return z <= 200; }, msg::kZSMax);
}

void ToothDesign::EnterZ2Max() {
  Enter(
      C::Edit6, Z2Max, [](int z) { return z <= 2000; }, msg::kZ2Max);
}

void ToothDesign::EnterTolerance() {
  const std::optional<double> tolerance = Admitted<double>(
      C::Edit7, [](double t) { return t >= 0 && t <= 20; }, msg::kTolerance);
  if (!tolerance) return;
  // A zero tolerance would make the ratio window a single real number that no tooth ratio
  // hits exactly; the field keeps the typed text.
  Tolerance = *tolerance == 0 ? 1e-5 : *tolerance;
  SetRatioWindow();
}

RatioBounds ToothDesign::RatioWindow() const {
  return AdmittedRatios(s_.RatioEntered, Tolerance);
}

void ToothDesign::SetRatioWindow() {
  const RatioBounds window = RatioWindow();
  RatioLow = window.low;
  RatioHigh = window.high;
}

void ToothDesign::EnterMn() {
  Enter(
      C::Edit8, Mn, [](double m) { return m > 0; }, msg::kMn);
}

void ToothDesign::EnterAlphaN() {
  const std::optional<double> degrees = Admitted<double>(
      C::Edit9, [](double a) { return a > 0 && a <= 40; }, msg::kAlphaN);
  if (!degrees) return;
  AlphaNDeg = *degrees;
  AlphaN = kPi * AlphaNDeg / 180;
}

void ToothDesign::EnterBeta() {
  const std::optional<double> degrees = Admitted<double>(
      C::Edit10, [](double b) { return b >= 0 && b <= 50; }, msg::kBeta);
  if (!degrees) return;
  BetaDeg = *degrees;
  Beta = kPi * BetaDeg / 180;
}

void ToothDesign::EnterHaS() {
  Enter(
      C::Edit11, HaS, [](double h) { return h > 0 && h <= 3; }, msg::kHaS);
}

void ToothDesign::EnterXStep() {
  Enter(
      C::Edit12, XStep, [](double step) { return step >= 0; }, msg::kXStep);
}

void ToothDesign::EnterX1Min() {
  Enter(
      C::Edit13, X1Min, [](double x) { return x >= -1.5; }, msg::kX1Min);
}

void ToothDesign::EnterX1Max() {
  Enter(
      C::Edit14, X1Max, [](double x) { return x <= 3; }, msg::kX1Max);
}

void ToothDesign::EnterXSMin() {
  Enter(
      C::Edit15, XSMin, [](double x) { return x >= -1.5; }, msg::kXSMin);
}

void ToothDesign::EnterXSMax() {
  Enter(
      C::Edit16, XSMax, [](double x) { return x <= 3; }, msg::kXSMax);
}

void ToothDesign::EnterX2Min() {
  Enter(
      C::Edit17, X2Min, [](double x) { return x >= -10; }, msg::kX2Min);
}

void ToothDesign::EnterX2Max() {
  Enter(
      C::Edit18, X2Max, [](double x) { return x <= 5; }, msg::kX2Max);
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
  const auto index = static_cast<std::size_t>(field);
  if (index <= static_cast<std::size_t>(C::Edit18)) (this->*kEntries[index])();
}

void ToothDesign::FormKeyPress(DesignControl focused, char key) {
  if (key == kEnterKey) EditExit(focused);
}

void ToothDesign::NormalizeRanges() {
  if (Z1Max != Raised(Z1Max, Z1Min)) {
    Z1Max = Z1Min;
    view_.SetText(C::Edit3, IntegerText(Z1Max));
  }
  if (ZSMax != Raised(ZSMax, ZSMin)) {
    ZSMax = ZSMin;
    view_.SetText(C::Edit5, IntegerText(ZSMax));
  }
  if (X1Max != Raised(X1Max, X1Min)) {
    X1Max = X1Min;
    view_.SetText(C::Edit14, FixedText(X1Max, 0, 4));
  }
  if (XSMax != Raised(XSMax, XSMin)) {
    XSMax = XSMin;
    view_.SetText(C::Edit16, FixedText(XSMax, 0, 4));
  }
  if (X2Max != Raised(X2Max, X2Min)) {
    X2Max = X2Min;
    view_.SetText(C::Edit18, FixedText(X2Max, 0, 4));
  }
}

}  // namespace planetary
